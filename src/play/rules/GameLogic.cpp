/*
 * Ties the rules to the rest of the game: it subscribes to the end of a scroll, passes the board's
 * questions on to the launcher and the screen, and keeps the input locks and the cell checks that
 * the other rules build on. A screen has to be set before anything here locks input or reaches the
 * screen, since `Screen` throws without one. Locks are counted here as well as passed on, so each
 * one taken needs its own release.
 */
#include "play/rules/GameLogic.h"

#include <stdexcept>

#include "backend/records/UserInfoMgr.h"
#include "board/BubbleFactory.h"
#include "board/bubbles/Bubble.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "engine/data/Description.h"
#include "engine/text/Label.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "platform/Preferences.h"
#include "play/PlayKeys.h"
#include "play/PlayScreen.h"
#include "play/aim/Shooter.h"
#include "play/field/GameScroll.h"
#include "play/field/Playfield.h"
#include "play/launcher/PlayerBubbles.h"

namespace Corvalis {

REGISTER_COMPONENT(GameLogic);

void GameLogic::Describe(Description& d) {
    d.Field("playfield", playfield);
    d.Field("gameScroll", gameScroll);
    d.Field("playerBubbles", playerBubbles);
    d.Field("bubbleFactory", bubbleFactory);
    d.Field("fxPool", fxPool);
    d.Field("FireBallComboTextObj", FireBallComboTextObj);
}

void GameLogic::OnCreate() {
    MonoSingle::OnCreate();
    QelEventManager::addEventListener(EventId::kScrollComplete, this, &GameLogic::OnScrollComplete, this);
}

void GameLogic::OnDestroy() {
    MonoSingle::OnDestroy();
    attempt_.reset();
    Preferences::SetInt(PlayKey::kInGameStart, 0);
    QelEventManager::removeEventListenerByTag(this);
}

PlayScreen& GameLogic::Screen() const {
    if (!gameScreen) throw std::logic_error("The playfield has not been opened on a screen");
    return *gameScreen;
}

void GameLogic::LockInput() {
    ++locksHeld_;
    Screen().LockInput();
}

// A release with no lock held is dropped, so the count stays at zero or above and the screen gets
// no more releases than locks from here.
void GameLogic::UnlockInput() {
    if (locksHeld_ == 0) return;
    --locksHeld_;
    Screen().UnlockInput(false);
}

// Null gives false. So does a lifted bubble: it still knows its cell, but that cell is empty or
// holds another.
bool GameLogic::IsHanging(const Bubble* bubble) const {
    return bubble && bubble->IsLive() && level->GetTile(bubble->GetCell()) == bubble;
}

bool GameLogic::IsExploding(const Bubble* bubble) const {
    return Holds(currentExplodingBubbles, bubble);
}

void GameLogic::Lift(Bubble& bubble) {
    level->Vacate(bubble);
}

// The cell is emptied while the bubble still knows it; only then is its position wiped.
void GameLogic::TakeOffBoard(Bubble& bubble) {
    Lift(bubble);
    bubble.Row = bubble.Column = -1;
}

float GameLogic::LauncherHeight() const {
    return playerBubbles->PrimaryPosInUI().y;
}

Bubble* GameLogic::LastShotBubble() const {
    return playerBubbles->LastShotBubble();
}

Vec2 GameLogic::LastShotDir() const {
    return playerBubbles->LastShotDir();
}

std::optional<Vec2> GameLogic::AimLineEnd() const {
    // The player may be aiming again while the shot is still under way.
    const Bubble* shot = IsTurnOver() ? nullptr : LastShotBubble();
    // A shot with no recorded steps falls through to the present aim.
    if (shot && !shot->StepInfos().empty()) return shot->StepInfos().back().drawPosition;
    const std::optional<AimInfo>& aim = Shooter::Inst->AinImfo();
    return aim ? std::optional(aim->trajectoryInfo.back().drawPosition) : std::nullopt;
}

void GameLogic::BubbleCloneToFalling(Bubble& bubble) {
    Screen().BubbleCloneToFalling(bubble);
}

void GameLogic::CollectDiamond(Vec2 from) {
    int& collected = UserInfoMgr::UserInfo().collectItemCount;
    // How many the player's present step of the event takes, if there is such a step.
    const std::optional<int> wanted = Screen().DiamondsForReward();
    // This writes straight into the player's record, and counts even when no step of the event
    // wants diamonds.
    ++collected;
    if (!wanted) return;
    // With 10 wanted, the tenth diamond still flies; an eleventh is cut back to 10 and shows
    // nothing.
    if (collected > *wanted) {
        collected = *wanted;
        return;
    }
    Screen().CollectDiamond(
        from, [] { QelEventManager::dispatchEvent(EventId::kOnEventItemCollected, ZEvent(kDiamondItem)); });
}

}  // namespace Corvalis
