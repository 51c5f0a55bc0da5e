/*
 * Plays the server's side of one SMTP conversation on a thread of its own and records the lines
 * that the client sends. The constructor binds and listens before it starts the thread, so
 * Address() works as soon as it returns. While the thread runs it alone writes the transcript;
 * Finish() joins it before handing the transcript out, and the destructor does the same before it
 * closes the listener.
 */
#include "support/servers/MailServer.h"

#include <csignal>
#include <memory>
#include <stdexcept>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include "support/servers/Certificate.h"

MailServer::MailServer(const Certificate* certificate) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // A write to a connection that the client has closed then returns an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Port 0 has the system choose a free one, which getsockname reads back below.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("The mail server cannot listen");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, certificate] {
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) return;
        Converse(connection, certificate);
        close(connection);
    });
}

MailServer::~MailServer() {
    Finish();
    close(listener_);
}

const MailServer::Transcript& MailServer::Finish() {
    // On Linux this wakes a thread that still waits in accept, so the join ends even if no client
    // ever came.
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    return transcript_;
}

void MailServer::Converse(int connection, const Certificate* certificate) {
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_server_method()),
                                                               SSL_CTX_free);
    std::unique_ptr<SSL, void (*)(SSL*)> tls(nullptr, SSL_free);
    const auto say = [&](std::string line) {
        line += "\r\n";
        return tls ? SSL_write(tls.get(), line.data(), static_cast<int>(line.size()))
                   : write(connection, line.data(), line.size());
    };
    // Reads byte by byte, so nothing beyond the line feed is taken from the socket before TLS
    // starts. An empty string means that the connection ended, as a line holds at least its line
    // feed.
    const auto hear = [&] {
        std::string line;
        for (char byte = 0; byte != '\n'; line += byte) {
            if ((tls ? SSL_read(tls.get(), &byte, 1) : read(connection, &byte, 1)) != 1) return std::string();
        }
        (tls ? transcript_.overTls : transcript_.inTheClear) += line;
        return line;
    };

    say("220 ready");
    for (std::string line = hear(); !line.empty(); line = hear()) {
        if (line.starts_with("EHLO")) {
            say(certificate && !tls ? "250-hello\r\n250-STARTTLS\r\n250 AUTH PLAIN"
                                    : "250-hello\r\n250 AUTH PLAIN");
        } else if (line.starts_with("STARTTLS")) {
            // This still goes out in the clear; once tls is set, say and hear use it.
            say("220 go ahead");
            tls.reset(SSL_new(context.get()));
            SSL_use_certificate(tls.get(), certificate->x509.get());
            SSL_use_PrivateKey(tls.get(), certificate->key.get());
            SSL_set_fd(tls.get(), connection);
            if (SSL_accept(tls.get()) != 1) return;
        } else if (line.starts_with("AUTH")) {
            say("334 ");
            hear();
            say("235 welcome");
        } else if (line.starts_with("DATA")) {
            say("354 go ahead");
            while (!line.empty() && line != ".\r\n") line = hear();
            say("250 taken");
        } else {
            say(line.starts_with("QUIT") ? "221 bye" : "250 ok");
        }
    }
}
