#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Signal.h"

/// Signing in with an Apple account. Answers arrive on the main thread, from Update.
class AppleSignIn {
public:
    struct Credential {
        std::string user;
        /// Only an Apple ID credential has one; a saved password does not.
        std::optional<std::string> identityToken;
    };
    struct Outcome {
        std::optional<Credential> credential;
        std::string errorCode{};
        std::string errorText{};
    };
    using Handler = std::function<void(const Outcome&)>;

    virtual ~AppleSignIn() = default;

    virtual void QuickLogin(Handler onOutcome) = 0;
    /// Asks for the player's full name and e-mail address.
    virtual void Login(Handler onOutcome) = 0;
    virtual void Update() = 0;

    /// The player has taken the game's access away.
    Signal<> credentialsRevoked;
};
