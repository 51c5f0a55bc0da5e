#pragma once

#include <string>
#include <string_view>

/// A mailbox that writes to itself.
struct Mailbox {
    /// "host", for port 587, or "host:port".
    std::string server;
    std::string address;
    std::string password;

    /// Holds up the caller until the server has taken the message. The connection is raised to TLS before the
    /// password is sent. Throws when anything fails.
    void Send(std::string_view subject, std::string_view body) const;
};
