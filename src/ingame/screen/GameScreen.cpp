/*
 * Ties the level screen to its scene and decides when the player's presses count. Describe
 * publishes the fields and the button handlers by name, and the back key is routed to the pause
 * handler while the screen is enabled. Shots, the pause button and the event button are each
 * checked against the shared lock count, the open popups and the state of the rules before
 * anything happens. Boosters pass through here to either the rules or the launcher.
 */
#include "ingame/screen/GameScreen.h"

#include "backend/economy/CheckForFreeLives.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "engine/data/Description.h"
#include "engine/text/Label.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/screens/BackKeyManager.h"
#include "foundation/ui/WqSafeAreaUI.h"
#include "foundation/util/Qel_Utill.h"
#include "ingame/boosters/InGameBoosterButton.h"
#include "ingame/boosters/InGameBoostersWidget.h"
#include "ingame/hud/GameUi.h"
#include "ingame/hud/LevelGoalsWidget.h"
#include "ingame/results/PausePopup.h"
#include "liveops/hunts/CollectItemEventPopup.h"
#include "liveops/shop/BuyCoinsPopup.h"
#include "play/field/Playfield.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(GameScreen);

void GameScreen::Describe(Description& d) {
    BaseScreen::Describe(d);
    d.Field("LevelNum", LevelNum);
    d.Field("playfield", playfield);
    d.Field("GameLogic", GameLogic);
    d.Field("PlayerBubbles", PlayerBubbles);
    d.Field("FreeLivesChecker", FreeLivesChecker);
    d.Field("GameUi", GameUi);
    d.Field("LevelGoalsWidget", LevelGoalsWidget);
    d.Field("inGameBoostersWidget", inGameBoostersWidget);
    d.Field("ScoreTextPool", ScoreTextPool);
    d.Field("topBar", topBar);
    d.Field("TopCanvas", TopCanvas);
    d.Field("skipBtn", skipBtn);
    d.Field("testButton", testButton);
    d.Field("levelText", levelText);
    d.Field("levelCompletedAnimation", levelCompletedAnimation);
    d.Handler("OnPauseButtonPressed", this, &GameScreen::OnPauseButtonPressed);
    d.Handler("OnClickCollectInfomation", this, &GameScreen::OnClickCollectInfomation);
    d.Handler("OnClickTest", this, &GameScreen::OnClickTest);
    d.Handler("OnSkipBtn", this, &GameScreen::OnSkipBtn);
}

GameScreen* GameScreen::Current() {
    return dynamic_cast<GameScreen*>(currBaseScreen.Get());
}

void GameScreen::OnCreate() {
    AnalyticsMgr::FB_LogEvent("GameScreen", {}, {});
    // The button calls OnClickTest, which undoes without the lock and popup checks of the other
    // handlers, so it is shown to developers alone.
    testButton->SetActive(EditedBuildOption::IsDeveloper());
    BaseScreen::OnCreate();
    WqSafeAreaUI::Init();
    CloseTopCanvas();
}

void GameScreen::OnEnable() {
    // OnDisable has to name the same action, object and method, or the handler would stay
    // subscribed.
    BackKeyManager::Subscribe(BackKeyAction::ClosePopup, {this, &GameScreen::OnPauseButtonPressed});
}

void GameScreen::OnDisable() {
    BackKeyManager::Unsubscribe(BackKeyAction::ClosePopup, {this, &GameScreen::OnPauseButtonPressed});
}

// Each call adds one, and the input counts as locked while the sum is above zero, so several
// holders can overlap without one cancelling another's lock.
void GameScreen::LockInput() {
    Qel::LogFormat("Inc LockCount : {}", ++LockCount);
}

void GameScreen::UnlockInput(bool force) {
    CountUnlock(force);
}

// A shot needs all of these at once: a bubble to fire, no lock, a started game, no pending scroll
// or wing movement, and no popup open or opening.
bool GameScreen::CanPlayerShoot() const {
    return PlayerBubbles->NumBubblesLeft() > 0 && !IsInputLocked() && GameLogic->GameStarted &&
           GameLogic->GetScrollAfterActionCount() == 0 && GameLogic->WingMvCount() == 0 && !HasOpenPopup();
}

// Undo is settled first because the rules carry it out. The range test relies on the enum's order
// from Bomb to FireBall; a type outside it returns false without reaching the launcher.
bool GameScreen::ApplyBooster(PurchasableBoosterBubbleType type) {
    using enum PurchasableBoosterBubbleType;
    if (type == Undo) return GameLogic->Undo();
    return type >= Bomb && type <= FireBall && PlayerBubbles->CreatePurchasableBoosterBubble(type);
}

void GameScreen::PressBoosterButton(PurchasableBoosterBubbleType type) {
    inGameBoostersWidget->GetBtn(type)->OnButtonPressed();
}

void GameScreen::OnPauseButtonPressed() {
    // A shot that has won the level gives the input back before its verdict, while its falls score.
    if (!GameLogic->GameStarted || GameLogic->IsDecided() || GameLogic->IsWinDue() ||
        PlayerBubbles->IsPlayingEndGameSequence())
        return;
    if (!IsLockInput() && !HasOpenPopup()) Pop<PausePopup>();
}

void GameScreen::OnClickCollectInfomation() {
    if (GameLogic->GameStarted && !IsLockInput() && !HasOpenPopup()) Pop<CollectItemEventPopup>();
}

void GameScreen::OnClickTest() {
    GameLogic->Undo();
}

// Disabling the button after the flag is set makes one press enough; ShowSkipButton enables it
// again.
void GameScreen::OnSkipBtn() {
    PlayerBubbles->SetEndGameSkipFlag(true);
    Qel_Utill::DisableObj(*skipBtn, true);
}

void GameScreen::OpenCoinsPopup() {
    Pop<BuyCoinsPopup>();
}

// The canvas opens at once and is closed by the popup's own close event, so the popup needs no
// code for it.
void GameScreen::ShowTopCanvasWith(Popup& popup) {
    GameScreen* screen = Current();
    if (!screen) return;
    screen->OpenTopCanvas();
    popup.OnClose.Add(screen, [screen] { screen->CloseTopCanvas(); });
}

}  // namespace Corvalis
