#pragma once

#include <string>
#include <thread>

class Certificate;

/// A mail server on a free port of loopback, for one connection. Without a certificate it offers no TLS.
class MailServer {
public:
    /// What the client said before the connection was raised to TLS, and after.
    struct Transcript {
        std::string inTheClear;
        std::string overTls;
    };

    explicit MailServer(const Certificate* certificate);
    ~MailServer();

    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
    /// Waits for the client to leave.
    const Transcript& Finish();

private:
    void Converse(int connection, const Certificate* certificate);

    int listener_;
    int port_ = 0;
    Transcript transcript_;
    std::thread thread_;
};
