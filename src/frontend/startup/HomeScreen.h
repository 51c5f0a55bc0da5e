#pragma once

#include "foundation/screens/BaseScreen.h"
#include "platform/Completion.h"

class AnimatedButton;
class Label;
class ScreenTransition;

/// The title screen. Its play button leads through the terms, the wait for the login and the version check to
/// the lobby, or takes a new player straight into the first level.
class HomeScreen final : public BaseScreen {
public:
    // The login of this launch (HomeScreenLogin.cpp)

    /// The first attempt has ended, whatever came of it.
    static inline bool isLoginComplete = false;

    static void GetUserInfo(Completion onComplete = {});
    static void LoadGameData(const Action& onComplete);
    /// Adds the attempt to the month's row of login counts.
    static void UpdateLoginLog(bool isGoogle, bool isSuccess, bool isGameLoginSuccess);
    /// Reports a player who is back one, two, three or seven days after the first launch.
    static void FirebaseLogLogin();

    // The version check (HomeScreenVersion.cpp)

    /// Runs `onComplete` at once and gives true, or asks the player to update and gives false.
    static bool CheckVer(Action onComplete);

    // The screen

    /// Chooses the language: the stored one, else the device's.
    static void InitGame();

    void Login();
    void LoginInner();
    void TransitionLevel();
    void EndInterstitialAd();
    void OnSettingsButtonPressed();

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowTitlePicture();
    void LeaveTitle();
    Routine RevivePlayButtonIfDismissed();
    Routine ShowInterstitial();
    Routine StartGame();
    ScreenTransition& PlayTransition() const;

    Ref<SceneObject> leavesParticle;
    Ref<SceneObject> titleImg;
    Ref<SceneObject> titleImgJp;
    Ref<SceneObject> titleImgKr;
    Ref<Label> versionText;
    Ref<SceneObject> fullBlackCover;
    Ref<AnimatedButton> playBtn;
    bool isLeaving_ = false;
};
