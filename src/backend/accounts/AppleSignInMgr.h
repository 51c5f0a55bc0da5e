#pragma once

#include <optional>

#include "backend/records/SaveKeys.h"
#include "foundation/singletons/MonoSingleton.h"
#include "platform/Completion.h"
#include "platform/services/AppleSignIn.h"

/// Signs the player in with an Apple account, and keeps its identifier in the preferences. On a platform
/// without that service every sign-in fails at once.
class AppleSignInMgr final : public MonoSingleton<AppleSignInMgr> {
public:
    static constexpr std::string_view AppleUserIdKey = SaveKey::kAppleId;

    void InitAppleSignIn();
    void InitializeAppleCallbaack();
    bool IsAvailable() const { return service_ != nullptr; }

    void OnAppleQuickLogin(Completion onComplete);
    void OnAppleSignInClick(Completion onComplete);
    /// Gives up the game's access to the account. Without a sign-in in this run it does nothing, and never
    /// completes.
    void Revoke(Completion complete);

private:
    void OnCreate() override;
    void OnUpdate() override;

    AppleSignIn::Handler OutcomeHandler(const char* operation, Completion onComplete);

    AppleSignIn* service_ = nullptr;
    std::optional<AppleSignIn::Credential> _credential;
};
