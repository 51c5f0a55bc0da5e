/*
 * Signs the player in and out from the settings popup. The stored ids alone tell which account is
 * in use; a Google or Apple sign-in deletes the other's id, and JoinAccount then settles which
 * record counts. The callback from BeginSignIn is handed along every path of a sign-in, failures
 * included, and has to be called at the end, because it unlocks the input and closes the popup.
 */
#include "backend/accounts/AppleSignInMgr.h"
#include "backend/adverts/AdvertisementMgr.h"
#include "backend/records/SaveKeys.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "engine/text/Label.h"
#include "foundation/screens/BaseScreen.h"
#include "frontend/popups/MessageBoxPopup.h"
#include "frontend/settings/SettingsPopup.h"
#include "platform/Preferences.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/GamesPlatform.h"
#include "platform/services/Services.h"

namespace {

bool HasAppleAccount() {
    return Preferences::HasKey(SaveKey::kAppleId);
}

bool HasGoogleAccount() {
    return Preferences::HasKey(SaveKey::kGoogleId);
}

/// Takes over the record that the server has for the stored account, or gives it this one.
void JoinAccount(const Action& onDone) {
    // Facebook sign-in is no longer offered, so its id is dropped once another account takes over.
    Preferences::DeleteKey(SaveKey::kFacebookId);
    UserInfoMgr::isHasSocialID_DB([onDone](std::optional<bool> hasRecord) {
        // Without an answer the account's record may exist, and must not be overwritten.
        if (!hasRecord) return onDone();
        // The server has no record for this account, so the one on this device becomes its first.
        if (!*hasRecord) {
            UserInfoMgr::SaveMyinfoNet();
            return onDone();
        }
        UserInfoMgr::Login([onDone](bool) {
            // The stored next level belongs to the progress held before this login.
            Preferences::DeleteKey(SaveKey::kNextPlayingLevel);
            onDone();
            // The callback above may have closed the popup, so the screen is reached through the
            // static pointer and not through ParentScreen.
            if (BaseScreen::currBaseScreen) BaseScreen::currBaseScreen->OnProgressReplaced();
        });
    });
}

void FailSignIn(const Action& onDone) {
    Qel::LogError("Login Fail");
    onDone();
}

void JoinPlatformAccount(const Action& onDone) {
    const auto user = Services::Get().gamesPlatform->SignedInUser();
    // An empty id counts as no user. If it were stored, HasGoogleAccount would see the key and
    // report a signed-in player.
    if (!user || user->id.empty()) return FailSignIn(onDone);
    Preferences::SetString(SaveKey::kGoogleId, user->id);
    Preferences::DeleteKey(SaveKey::kAppleId);
    Qel::Log("Login ID : " + user->id);
    Qel::Log("Login Success");
    JoinAccount(onDone);
}

}  // namespace

void SettingsPopup::ShowAccountButtons() {
    // A stored Google id keeps the button visible even where the platform is unavailable, so that
    // the player can still sign out.
    const bool offersGoogle = Services::Get().gamesPlatform->IsAvailable() || HasGoogleAccount();
    const bool offersApple = Services::Get().appleSignIn != nullptr;
    GoogleBtn->SetActive(offersGoogle);
    // Signing in with Apple and deleting the Apple account share one condition, so at most one of
    // the two buttons shows.
    AppleBtn->SetActive(offersApple && !HasAppleAccount());
    AppleDelBtn->SetActive(offersApple && HasAppleAccount());
    noAccountsNote_->SetActive(!offersGoogle && !offersApple);
    facebookText->SetTerm(Preferences::HasKey(SaveKey::kFacebookId) ? "Facebook logout" : "Facebook");
    googleText->SetTerm(HasGoogleAccount() ? "Logout" : "Settings_SignIn");
}

// True means that the click was used up by signing out. Either sign-in button clears both ids,
// whichever account was in use.
bool SettingsPopup::SignOut() {
    if (!HasGoogleAccount() && !HasAppleAccount()) return false;
    Preferences::DeleteKey(SaveKey::kGoogleId);
    Preferences::DeleteKey(SaveKey::kAppleId);
    UserInfoMgr::SaveMyinfoNet();
    Close();
    return true;
}

Action SettingsPopup::BeginSignIn() {
    ParentScreen->LockInput();
    // The back key may close the popup meanwhile; the lock has to be released all the same.
    return [screen = ParentScreen, popup = Ref(this)] {
        if (screen) screen->UnlockInput();
        if (popup) popup->Close();
    };
}

void SettingsPopup::OnGoogleClick() {
    // Comes before the connection check, so signing out is possible offline.
    if (SignOut()) return;
    if (!WebConnector::isConnected()) return MessageBoxPopup::Tell("Alert", "CannotConnect");

    GamesPlatform& platform = *Services::Get().gamesPlatform;
    // Called only after the early returns: it locks the input, and those paths have no callback
    // that would unlock it.
    const Action onDone = BeginSignIn();
    // A player whom the platform already knows skips Authenticate and goes straight to storing the
    // id.
    if (const auto user = platform.SignedInUser(); user && !user->id.empty()) {
        Qel::Log("Already Logined..");
        return JoinPlatformAccount(onDone);
    }
    AdvertisementMgr::Get()->isSkipAd = true;
    Qel::Log("Login Start ");
    platform.Authenticate(
        [onDone](bool isSuccess) { isSuccess ? JoinPlatformAccount(onDone) : FailSignIn(onDone); });
}

void SettingsPopup::OnAppleSignInClick() {
    if (SignOut()) return;
    AdvertisementMgr::Get()->isSkipAd = true;
    // The capture calls BeginSignIn while the argument is being built, so the input is locked
    // before the sign-in starts.
    AppleSignInMgr::Get()->OnAppleSignInClick([onDone = BeginSignIn()](bool isSuccess) {
        if (!isSuccess) return FailSignIn(onDone);
        Preferences::DeleteKey(SaveKey::kGoogleId);
        Qel::LogFormat("Apple Login ID : {}", HasAppleAccount());
        // Without a stored Apple id there is no account to join, and the sign-in just ends.
        HasAppleAccount() ? JoinAccount(onDone) : onDone();
    });
}

void SettingsPopup::OnAppleDeleteAccountClick() {
    AppleSignInMgr::Get()->Revoke([popup = Ref(this)](bool) {
        // The popup may be gone when the answer comes. The key is deleted whether or not it is
        // still there.
        if (popup) popup->Close();
        Preferences::DeleteKey(SaveKey::kAppleId);
    });
}
