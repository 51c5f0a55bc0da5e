#include "playtest/LevelPlay.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/records/UserInfoMgr.h"
#include "board/levels/FileUtils.h"
#include "board/levels/LevelJson.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/SceneNames.h"
#include "foundation/screens/ScreenTransition.h"
#include "foundation/screens/Transition.h"
#include "ingame/tutorial/TutorialUnmask.h"
#include "ingame/tutorial/TutorialUnmaskMgr.h"
#include "levelc/LevelMap.h"
#include "platform/storage/Files.h"
#include "play/PlayScreen.h"
#include "play/aim/Shooter.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/Controls.h"
#include "playtest/Driver.h"
#include "playtest/LevelState.h"
#include "playtest/bot/Planner.h"

using namespace Corvalis;

namespace {

/// A level from outside the game is loaded under this number, which no shipped level has.
constexpr int kGuestLevel = 99999;
/// In world units from the launcher, in the order in which they are tried.
constexpr std::array kFingerDistances{3.0f, 2.0f, 1.2f};
/// How long a tutorial is left alone before it is answered.
constexpr double kReadingSeconds = 0.5;
/// Long enough for the arrows to turn.
constexpr double kThinkingSeconds = 0.3;
constexpr int kMostTutorialSteps = 40;

GameLogic& RunningRules() {
    if (!IsInLevel()) throw PlaytestError("no level is running");
    return *GameLogic::Inst;
}

void LeaveSplash(Driver& driver) {
    // The login that runs behind the splash screen replaces the record.
    const auto isThrough = [] {
        return Scenes::Current() != SceneName::kSplash && !Scenes::IsLoading() && !Transition::IsIng();
    };
    driver.WaitUntil(isThrough, "the end of the splash screen");
}

void Open(Driver& driver, int number) {
    const bool isSpecial = number >= LevelInfo::kFirstSpecialStage;
    UserInfo& record = UserInfoMgr::UserInfo();
    (isSpecial ? record.event_last_selected_level : record.last_selected_level) = number;
    ScreenTransition::PrevScene = isSpecial ? SceneName::kSpecialStages : SceneName::kLobby;
    driver.LoadScene(std::string(SceneName::kGame));
    driver.Step();
    AwaitTurn(driver);
}

void EnterGuest(Driver& driver, const std::string& name, const std::string& levelFile) {
    // After the splash, which patches the level table that may give the level its shots.
    LeaveSplash(driver);
    LevelJson::Read(name, levelFile, FileUtils::TableShots);
    static const TemporaryFolder shelf;
    Files::WriteAtomically(shelf.Path() / fmt::format("JsnLevels/{}.json", kGuestLevel), levelFile);
    Resources::AddRoot(shelf.Path());
    Open(driver, kGuestLevel);
}

/// The sheet behind a popup takes touches until it has faded.
bool IsPanelFading() {
    return std::ranges::any_of(BaseScreen::scrRoot()->Children(),
                               [](const SceneObject* child) { return child->Name().starts_with("Panel_"); });
}

bool IsPlayersTurn() {
    const Camera* camera = Camera::Main();
    return WhyLevelIsBusy().empty() && !IsLevelInterrupted() && GameLogic::Inst->Screen().CanPlayerShoot() &&
           !IsPanelFading() && !(camera && Tweens::IsTweening(camera->Object()));
}

/// Does what a popup or a highlight asks for.
void AnswerTutorial(Driver& driver) {
    const Popup* popup = BaseScreen::currBaseScreen->GetTop();
    if (const TutorialUnmask* overlay = TutorialUnmaskMgr::Overlay(); overlay && !popup)
        return driver.TapAt(Camera::MainView().WorldToScreen(overlay->HolePosition()));
    for (const Control& control : ReachableControls()) {
        if (popup && control.object->IsWithin(popup->Object())) return driver.Tap(control.name);
    }
}

Vec2 FingerFor(float degrees) {
    const CameraView view = Camera::MainView();
    for (const float distance : kFingerDistances) {
        const Vec2 point =
            view.WorldToScreen(PlayerBubbles::Inst->PrimaryPosInUI() + Direction(degrees) * distance);
        if (view.screen.Contains(point) && !ElementAt(point)) return point;
    }
    throw PlaytestError("the way to aim is covered");
}

}  // namespace

void EnterLevel(Driver& driver, int number) {
    LeaveSplash(driver);
    std::string problem;
    if (!FileUtils::LoadJsonLevel(number, &problem)) throw PlaytestError(problem);
    Open(driver, number);
}

void EnterLevelFile(Driver& driver, const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw PlaytestError("cannot read " + file.string());
    const bool isMap = file.extension() == ".level";
    EnterGuest(driver, file.string(), isMap ? LevelMap::Compile(*text, {.fileName = file.string()}) : *text);
}

void EnterLevelMap(Driver& driver, std::string_view map) {
    EnterGuest(driver, "map", LevelMap::Compile(map));
}

void AwaitTurn(Driver& driver) {
    const auto isOver = [] { return RunningRules().IsDecided() || IsPlayersTurn(); };
    for (int step = 0; step < kMostTutorialSteps; ++step) {
        driver.WaitUntil([&] { return isOver() || IsLevelInterrupted(); }, "the player's turn");
        if (isOver()) return;
        driver.Wait(kReadingSeconds);
        if (IsLevelInterrupted() && !isOver()) AnswerTutorial(driver);
    }
    throw PlaytestError("cannot get past the tutorial");
}

Vec2 Aim(Driver& driver, float degrees) {
    const Vec2 finger = FingerFor(degrees);
    driver.Touch(TouchPhase::Down, finger);
    driver.Step();
    return finger;
}

void Shoot(Driver& driver, float degrees) {
    const GameLogic& rules = RunningRules();
    driver.WaitUntil([] { return RunningRules().IsDecided() || IsLevelInterrupted() || IsPlayersTurn(); },
                     "the player's turn");
    if (rules.IsDecided()) throw PlaytestError("the level is over");
    const int shotsBefore = rules.totalShootCount;
    driver.Touch(TouchPhase::Up, Aim(driver, degrees));
    if (RunningRules().totalShootCount == shotsBefore) throw PlaytestError("the shot was refused");
}

void SwapBubbles(Driver& driver) {
    driver.TapAt(Camera::MainView().WorldToScreen(PlayerBubbles::Inst->centerPos()));
    driver.WaitUntil([] { return !PlayerBubbles::Inst->isProcessing(); }, "the swap");
}

void PlayOneShot(Driver& driver) {
    PlayOneShot(driver, [] { return PlanShot(); });
}

void PlayOneShot(Driver& driver, const std::function<PlannedShot()>& plan) {
    // A shot at a board that still moves would make the score depend on the frame rate.
    driver.WaitUntil([] { return !IsScorePending(); }, "the bubbles to land");
    driver.Wait(kThinkingSeconds);
    // A touch on the launcher puts back a booster that a tutorial has had loaded.
    if (PlayerBubbles::Inst->LoadedBooster()) SwapBubbles(driver);
    if (!PlayerBubbles::Inst->PrimaryBubble()) return;
    const PlannedShot shot = plan();
    if (shot.swapsFirst) SwapBubbles(driver);
    AwaitTurn(driver);
    if (!RunningRules().IsDecided()) Shoot(driver, shot.degrees);
}

void PlayToEnd(Driver& driver) {
    for (AwaitTurn(driver); !RunningRules().IsDecided(); AwaitTurn(driver)) PlayOneShot(driver);
}
