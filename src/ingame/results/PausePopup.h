#pragma once

#include "foundation/screens/Popup.h"

class SpriteSwapper;

namespace Corvalis {

/// The level's menu: go on, restart or quit, and the switches for music and sound.
class PausePopup final : public Popup {
public:
    void OnContinueButtonPressed();
    void OnMusicButtonPressed();
    void OnSoundButtonPressed();
    void OnRestartButtonPressed();
    void OnQuitButtonPressed();
    /// Restarts with the jolts that an advert has earned.
    void GetReward();

    void Describe(Description& d) override;

private:
    void OnStart() override;
    void ShowSwitches();
    void GiveUpAttempt();
    void Restart();

    Ref<SpriteSwapper> musicButton, soundButton;
    Ref<SceneObject> musicSlash_, soundSlash_;
};

}  // namespace Corvalis
