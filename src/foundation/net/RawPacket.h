#pragma once

#include <functional>
#include <string>

/// Every reply of the game's server.
struct RawPacket {
    /// 0 is success.
    int returnCode = 0;
    /// The operation's own reply, as JSON text.
    std::string data{};
    std::string errorMessage{};
};

/// The packet is null when the exchange failed, and when it succeeded with a body that holds none.
using PacketHandler = std::function<void(bool isSuccess, const RawPacket* packet)>;
