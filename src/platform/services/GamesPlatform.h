#pragma once

#include <optional>
#include <string>

#include "platform/Completion.h"

/// The account that the device's games platform keeps for the player.
class GamesPlatform {
public:
    struct User {
        std::string id;
        std::string name;
        /// The bytes of a PNG or JPEG file; empty until the platform has one.
        std::string picture{};
    };

    virtual ~GamesPlatform() = default;

    virtual bool IsAvailable() const = 0;
    virtual void Activate(bool logsDetails) = 0;
    virtual void Authenticate(Completion onComplete) = 0;
    /// Nothing while nobody is signed in.
    virtual std::optional<User> SignedInUser() const = 0;
};
