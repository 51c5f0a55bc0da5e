// Setting a level up, at the first entry and at every restart in place.

#include "backend/economy/CheckForFreeLives.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/tables/LevelBasicInfoMgr.h"
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/levels/FileUtils.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/pools/ObjectPool.h"
#include "frontend/popups/AlertPopup.h"
#include "ingame/boosters/InGameBoostersWidget.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"
#include "ingame/hud/GameUi.h"
#include "ingame/hud/LevelGoalWidget.h"
#include "ingame/hud/LevelGoalsWidget.h"
#include "ingame/hud/ScoreWidget.h"
#include "ingame/results/LevelFlow.h"
#include "ingame/screen/GameScreen.h"
#include "ingame/screen/LevelGoalsPopup.h"
#include "ingame/screen/WelcomeStartPopup.h"
#include "ingame/tutorial/TutorialScript.h"
#include "ingame/tutorial/TutorialUnmaskMgr.h"
#include "play/field/GameScroll.h"
#include "play/field/Playfield.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

// An opacity of about 0.39 for the backdrop behind the goals.
constexpr float kGoalsBackAlpha = 100.0f / 255;

}  // namespace

// The playfield and the score pool are prepared before the level that uses them. If the level
// cannot be loaded, setup stops there: no goals are announced and no special stage life is taken.
void GameScreen::OnStart() {
    BaseScreen::OnStart();
    playfield->Open(*this);
    ScoreTextPool->Initialize();
    if (!InitializeLevel()) return;
    PresentLevel(START_TYPE::ST_NORMAL);
    ColorOrder::Forget();
    if (UserInfoMgr::isSpecialStage()) FreeLivesChecker->RemoveLife();
}

// With LevelNum at its default of 1, a selection of 0 gives level 1 to a player but stays 0 for a
// developer. A selection of 7 is 7 for both.
int GameScreen::SelectedLevel() const {
    const int selected = UserInfoMgr::LastSelectedLevel();
    // Level 0 is the developers' test level.
    return selected == 0 && !EditedBuildOption::IsDeveloper() ? LevelNum : selected;
}

// Returns false when the level cannot be loaded. The label and the skip button are set before that
// point, so they are right even then.
bool GameScreen::InitializeLevel() {
    const int number = SelectedLevel();
    Log::Info(fmt::format("Load : {}", number));
    levelText->SetTerm("Game_LevelNumber", LevelFlow::ShownNumber(number));
    ShowSkipButton(false);
    if (!LoadLevel(number)) return false;

    const LevelBasic* row = LevelBasicInfoMgr::GetInfo(levelInfo->Number);
    // The table overrides the level file only with a positive count, and must do so before
    // CreateLevel receives the level. A file with 30 bubbles and a row with 25 gives 25; a row
    // with 0, or no row, leaves 30.
    if (row && row->bubbleCount > 0) levelInfo->NumBubbles = row->bubbleCount;
    playfield->CreateLevel(levelInfo);
    ResetDisplays();
    return true;
}

// On failure levelInfo is left null, and the alert carries the reason and leads back to the map
// when it is answered.
bool GameScreen::LoadLevel(int levelNum) {
    std::string problem;
    levelInfo = FileUtils::LoadJsonLevel(levelNum, &problem);
    if (levelInfo) return true;
    AlertPopup::Show(Localization::Translate("Game_LevelUnreadable", problem),
                     Bind(this, [this] { LevelFlow::LeaveForMap(*this); }));
    return false;
}

// Runs after CreateLevel because the goals widget is given the number of color bubbles on the
// board.
void GameScreen::ResetDisplays() {
    const LevelInfo& info = *levelInfo;
    Qel::LogFormat("score({}) : {} {} {}", info.Number, info.Star1Score, info.Star2Score, info.Star3Score);
    GameUi->ScoreWidget->Fill(info.Star1Score, info.Star2Score, info.Star3Score);
    GameUi->RefreshCollectEvent();
    LevelGoalsWidget->Initialize(info.Goals, GameLogic->level->GetCount<ColorBubble>(true));
    // Searched for after the goals have been passed to the widget. A level without a collecting
    // goal leaves the flight target unchanged.
    if (auto* friends = LevelGoalsWidget->Object().GetComponentInChildren<CollectCollectablesGoalWidget>())
        PropertyCollectAnimMgr::Inst->friendTargetPos = &friends->Image->Object();
}

// The callback holds its own share of the level, so the goals stay valid until the popup reads
// them.
void GameScreen::PresentLevel(START_TYPE type) {
    inGameBoostersWidget->Initialize(*levelInfo);
    Pop<LevelGoalsPopup>([info = levelInfo, type](LevelGoalsPopup* popup) { popup->SetGoals(*info, type); },
                         kGoalsBackAlpha);
}

// Clears what belongs to the last attempt. Without the reset of the two stored flags,
// StoreProgress would return early and a quit after the next win would not store its result.
void GameScreen::OnGameRestarted() {
    hasSpunBubbleWheel = isResultStored_ = isProgressStored_ = false;
    // A win gives back the life of its attempt, and an attempt begun in place is one too.
    if (UserInfoMgr::isSpecialStage()) FreeLivesChecker->RemoveLife();
    playfield->Clear();
    ScoreTextPool->Reset();
    LevelGoalsWidget->Reset();
}

void GameScreen::RunTutorial(Action onComplete) {
    TutorialScript::Run(*GameLogic, std::move(onComplete));
}

bool GameScreen::IsTutorialOverlayActive() const {
    return TutorialUnmaskMgr::IsActive();
}

void GameScreen::HideTutorialOverlay() {
    TutorialUnmaskMgr::Show(false);
}

void GameScreen::OpenWelcomeBackPopup() {
    WelcomeStartPopup::Pop();
}

void GameScreen::ClearGrid() {
    GameScroll::Inst->PerformScroll({}, true);
}

}  // namespace Corvalis
