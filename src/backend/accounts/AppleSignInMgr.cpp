/*
 * Passes sign-in requests to the platform's Apple service and keeps what comes back. OnCreate
 * fetches the service, and OnUpdate drives it for as long as this object is updated. Both kinds of
 * login end in the same handler, which stores the credential in memory and the user's identifier
 * in the preferences; Revoke later sends that credential's token to the server.
 */
#include "backend/accounts/AppleSignInMgr.h"

#include <algorithm>

#include "foundation/util/Qel_Utill.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"

void AppleSignInMgr::InitAppleSignIn() {
    // Only borrowed: Services keeps ownership. It stays null where the platform has no such
    // service, which the other methods check for.
    service_ = Services::Get().appleSignIn.get();
}

void AppleSignInMgr::InitializeAppleCallbaack() {
    if (!service_) return Qel::LogError("Sign in with Apple is not available");
    // Once access is withdrawn, the stored identifier no longer stands for a usable sign-in.
    service_->credentialsRevoked.Add(this, [] { Preferences::DeleteKey(AppleUserIdKey); });
}

void AppleSignInMgr::OnAppleQuickLogin(Completion onComplete) {
    // The answer comes within this very call, before it returns.
    if (!service_) return CallIfSet(onComplete, false);
    service_->QuickLogin(OutcomeHandler("Quick Sign in with Apple", std::move(onComplete)));
}

void AppleSignInMgr::OnAppleSignInClick(Completion onComplete) {
    if (!service_) return CallIfSet(onComplete, false);
    service_->Login(OutcomeHandler("Sign in with Apple", std::move(onComplete)));
}

void AppleSignInMgr::Revoke(Completion complete) {
    if (!_credential) return Qel::LogError("_credential == null");
    // The request needs the token, and a credential may come without one.
    if (!_credential->identityToken) return Qel::LogError("_credential is not an Apple ID credential");

    const std::string form = Url::Query({{"client_id", Settings::Get("apple_client_id")},
                                         {"client_secret", Settings::Get("apple_client_secret")},
                                         {"token", *_credential->identityToken}});
    Qel_Utill::Get()->CallUrl(
        Url::Join(Settings::Get("apple_auth_base"), "auth/revoke"), form,
        [complete](bool isSuccess, const RawPacket*) { CallIfSet(complete, isSuccess); },
        [](HttpRequest& request) {
            // Assigning replaces the request's whole header list; the form encoding has to match
            // the body built above.
            request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                               {"Accept", "application/json"}};
        });
}

void AppleSignInMgr::OnCreate() {
    MonoSingleton::OnCreate();
    InitAppleSignIn();
    // Must follow InitAppleSignIn, which sets the service that this subscribes to.
    InitializeAppleCallbaack();
}

void AppleSignInMgr::OnUpdate() {
    if (service_) service_->Update();
}

AppleSignIn::Handler AppleSignInMgr::OutcomeHandler(const char* operation, Completion onComplete) {
    return Bind(this, [this, operation, onComplete](const AppleSignIn::Outcome& outcome) {
        // Replaced on failure too, so a failed attempt forgets the credential of an earlier one,
        // while the stored identifier stays.
        _credential = outcome.credential;
        if (_credential) {
            std::string id = _credential->user;
            // The stored form has no dots: "12.ab.3" is kept as "12_ab_3". The credential and the
            // log keep the original.
            std::ranges::replace(id, '.', '_');
            Preferences::SetString(AppleUserIdKey, id);
            Qel::LogFormat("{} : {}", operation, _credential->user);
        } else {
            Qel::LogWarningFormat("{} failed {} {}", operation, outcome.errorCode, outcome.errorText);
        }
        // Last, so the caller already finds the new credential and preference in place.
        CallIfSet(onComplete, _credential.has_value());
    });
}
