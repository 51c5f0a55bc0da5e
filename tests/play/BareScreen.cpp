/*
 * Brings up a level with no presentation: OnStart hands the screen to the Playfield, builds the
 * last selected level there and only then starts the game, while the other methods answer the
 * game's calls as briefly as they can.
 */
#include "play/BareScreen.h"

#include "backend/records/UserInfoMgr.h"
#include "board/levels/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/data/Description.h"
#include "play/field/Playfield.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

using namespace Corvalis;

REGISTER_COMPONENT(BareScreen);

void BareScreen::OnStart() {
    BaseScreen::OnStart();
    Playfield::Inst->Open(*this);
    InitializeLevel();
    GameLogic::Inst->StartGame(START_TYPE::ST_NORMAL);
}

bool BareScreen::InitializeLevel() {
    Playfield::Inst->CreateLevel(FileUtils::LoadJsonLevel(UserInfoMgr::LastSelectedLevel()));
    return true;
}

void BareScreen::OnGameRestarted() {
    Playfield::Inst->Clear();
}

void BareScreen::UnlockInput(bool) {
    // The count drops before the test, so a call at 0 gives -1 and faults.
    if (--LockCount < 0) Log::Fault("a lock was given back that was never taken");
}

bool BareScreen::CanPlayerShoot() const {
    return LockCount == 0 && GameLogic::Inst->GameStarted && PlayerBubbles::Inst->NumBubblesLeft() > 0;
}

void BareScreen::PressBoosterButton(PurchasableBoosterBubbleType) {
    PlayerBubbles::Inst->CancelPurchasableBoosterBubble();
}

void BareScreen::RunTutorial(Action onComplete) {
    GameLogic::Inst->BeginPlay();
    onComplete();
}

Routine BareScreen::Fly(Action onComplete) {
    // The count falls again just before onComplete runs, so the callback no longer sees its own
    // flight.
    ++flights_;
    co_await Seconds(1);
    --flights_;
    onComplete();
}
