#pragma once

#include <optional>
#include <string>

#include "backend/records/SrvInfo.h"
#include "foundation/net/RawPacket.h"
#include "foundation/singletons/MonoSingleton.h"

/// Answers in the server's place while none is set, without a socket. A login gets this device's own save and
/// the schedule in Resources/LiveOps.json with the current season; uploads and logs are acknowledged.
class LocalBackend final : public MonoSingleton<LocalBackend> {
public:
    /// The answer comes in the next frame.
    void Call(std::string operation, std::string body, PacketHandler onRecv);

private:
    /// A game may run for longer than a season, with no login to bring the next one.
    void OnUpdate() override;

    RawPacket Answer(const std::string& operation, const std::string& body);
    RawPacket AnswerLogin(const std::string& body);
    SrvInfo Configuration();

    /// Of the season that was last handed out.
    std::optional<DateTime> seasonEnd_;
};
