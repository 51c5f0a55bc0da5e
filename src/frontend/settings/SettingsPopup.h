#pragma once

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
    Ref<Label> facebookText;
    Ref<Label> googleText;
    Ref<SceneObject> GoogleBtn;
    Ref<SceneObject> AppleBtn;
    Ref<SceneObject> AppleDelBtn;
    /// Stands in the place of the sign-in buttons on a device that has none.
    Ref<SceneObject> noAccountsNote_;
    Ref<SceneObject> testBtn;
};
