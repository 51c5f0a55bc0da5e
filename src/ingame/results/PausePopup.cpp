/*
 * Runs the pause menu's sound switches and the ways out of an attempt. A switch press flips a
 * stored preference, passes the new state to SoundPlayer and redraws both switches from the
 * preferences, so the popup keeps no copy of them. Restart and quit each open a second popup to
 * confirm, and both go through GiveUpAttempt before the game restarts or the map opens. The
 * callbacks are bound to this popup because they run later, when the other popup answers.
 */
#include "ingame/results/PausePopup.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/text/Localization.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/ui/SpriteSwapper.h"
#include "frontend/popups/MessageBoxPopup.h"
#include "ingame/results/LevelFlow.h"
#include "ingame/results/ReStartPopup.h"
#include "ingame/screen/GameScreen.h"
#include "platform/Preferences.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(PausePopup);

namespace {

bool IsOn(std::string_view key) {
    // Just a stored 1 counts as on; 0 or another number reads as off.
    return Preferences::GetInt(key) == 1;
}

/// Gives the switch's new state.
bool Flip(std::string_view key) {
    Preferences::SetInt(key, IsOn(key) ? 0 : 1);
    // Read again after the write, so the result is what the store now holds: a 1 becomes 0 and
    // gives false.
    return IsOn(key);
}

void ShowSwitch(SpriteSwapper& face, SceneObject& slash, bool isOn) {
    face.SetEnabled(isOn);
    slash.SetActive(!isOn);
}

/// On a special stage it also says what leaving costs.
std::string Question(std::string_view term) {
    std::string question = Localization::Translate(term);
    if (!UserInfoMgr::isSpecialStage()) return question;
    return fmt::format("{}\n ({})", question, Localization::Translate("lose life"));
}

}  // namespace

void PausePopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("musicButton", musicButton);
    d.Field("soundButton", soundButton);
    d.Field("musicSlash", musicSlash_);
    d.Field("soundSlash", soundSlash_);
    d.Handler("OnContinueButtonPressed", this, &PausePopup::OnContinueButtonPressed);
    d.Handler("OnMusicButtonPressed", this, &PausePopup::OnMusicButtonPressed);
    d.Handler("OnSoundButtonPressed", this, &PausePopup::OnSoundButtonPressed);
    d.Handler("OnRestartButtonPressed", this, &PausePopup::OnRestartButtonPressed);
    d.Handler("OnQuitButtonPressed", this, &PausePopup::OnQuitButtonPressed);
}

void PausePopup::OnStart() {
    Popup::OnStart();
    ShowSwitches();
}

void PausePopup::ShowSwitches() {
    ShowSwitch(*musicButton, *musicSlash_, IsOn(SoundPreference::kMusicEnabled));
    ShowSwitch(*soundButton, *soundSlash_, IsOn(SoundPreference::kSoundEnabled));
}

void PausePopup::OnContinueButtonPressed() {
    // The pause takes no lock, so whatever holds one now belongs to a turn that is still running.
    Close();
}

void PausePopup::OnMusicButtonPressed() {
    // Flip stores the new value before ShowSwitches reads it; in the other order the switch would
    // show the old state.
    SoundPlayer::SetMusicEnabled(Flip(SoundPreference::kMusicEnabled));
    ShowSwitches();
}

void PausePopup::OnSoundButtonPressed() {
    SoundPlayer::SetSoundEnabled(Flip(SoundPreference::kSoundEnabled));
    ShowSwitches();
}

void PausePopup::OnRestartButtonPressed() {
    if (IsClosing()) return;
    BaseScreen::Pop<ReStartPopup>(Bind(this, [this](ReStartPopup* popup) {
        const auto watchAdvert = [this] {
            LevelFlow::WatchAdvert(*this, ADD_COUNT_TYPE::JoltADRestart, [this] { GetReward(); });
        };
        // The first action restarts directly, while the second goes through the advert and reaches
        // Restart by way of GetReward.
        popup->SetInfo(Question("restart game ?"), Bind(this, [this] { Restart(); }),
                       Bind(this, watchAdvert));
    }));
}

void PausePopup::GetReward() {
    // Granted ahead of Restart, which may set the new game going at once.
    LevelFlow::GrantAdvertJolts();
    Restart();
}

void PausePopup::GiveUpAttempt() {
    UserInfoMgr::UserInfo().joltEventLevel = 0;
    // Outside a game screen there is nobody to penalize, but the jolt progress is cleared all the
    // same.
    if (GameScreen* screen = GameScreen::Current()) screen->PenalizePlayer();
}

void PausePopup::Restart() {
    // When AskForLives gives true, the method stops before anything is given up, and the pause
    // stays open with the attempt intact.
    if (IsClosing() || LevelFlow::AskForLives()) return;
    GiveUpAttempt();
    if (GameLogic::Inst) GameLogic::Inst->RestartGame(START_TYPE::ST_RESTART);
    Close();
}

void PausePopup::OnQuitButtonPressed() {
    if (IsClosing()) return;
    MessageBoxPopup::Pop(Bind(this, [this](MessageBoxPopup* box) {
        const auto quit = [this] {
            // The penalty looks up the current game screen, so it has to come before the move to
            // the map.
            GiveUpAttempt();
            LevelFlow::LeaveForMap(*this);
        };
        box->SetBtnText("Quit", "Cancel")->SetInfo("Quit game", Question("quit game ?"), Bind(this, quit));
    }));
}

}  // namespace Corvalis
