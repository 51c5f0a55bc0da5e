#pragma once

#include <map>
#include <string>

#include "engine/graphics/Sprite.h"
#include "foundation/screens/Popup.h"

class AnimatedButton;
class DropDown;
class Image;
class Label;
class Toggle;

/// Sound, music, reminders, the language, the player's account, and starting over.
class SettingsPopup final : public Popup {
public:
    /// A row of the language list.
    struct LangInfo {
        /// The name that the localisation service knows it by.
        std::string lagguage;
        /// As the list shows it.
        std::string showString;
    };

    /// The rows of the language list, by their place in it; filled as the popup opens.
    const std::map<int, LangInfo>& Languages() const { return languages; }

    void OnSoundSliderValueChanged();
    void OnMusicSliderValueChanged();
    void OnPushToggleValueChanged();
    void OnLangageValueChanged();
    void OnResetProgressButtonPressed();
    void OnClickPrivacy();
    /// For developers: writes out every character that the current language needs.
    void OnSaveAllWord();

    // The account (SettingsPopupAccount.cpp). A sign-in button signs out a player who is signed in.
    void OnGoogleClick();
    void OnAppleSignInClick();
    void OnAppleDeleteAccountClick();
    /// That sign-in is no longer offered, so there is nothing to sign out of.
    void OnFacebookLogOut() {}

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowLanguages();
    void ResetProgress();

    void ShowAccountButtons();
    bool SignOut();
    /// The callback that ends a sign-in. The input stays locked until it is called.
    Action BeginSignIn();

    Ref<Toggle> soundToggle;
    Ref<Toggle> musicToggle;
    Ref<Toggle> pushToggle;
    Ref<AnimatedButton> resetProgressButton;
    Ref<Image> resetProgressImage;
    Sprite resetProgressDisabledSprite;
    Ref<DropDown> languageDropDown;
    Ref<Label> DropDownText;
    Ref<Label> facebookText;
    Ref<Label> googleText;
    Ref<SceneObject> GoogleBtn;
    Ref<SceneObject> AppleBtn;
    Ref<SceneObject> AppleDelBtn;
    /// Stands in the place of the sign-in buttons on a device that has none.
    Ref<SceneObject> noAccountsNote_;
    Ref<SceneObject> testBtn;
    std::map<int, LangInfo> languages;
};
