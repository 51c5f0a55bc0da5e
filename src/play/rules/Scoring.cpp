// The score, the combos, and the tallies that the goals are judged by.

#include "backend/records/UserInfoMgr.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweener.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/log/Qel.h"
#include "play/PlayScreen.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

/// The bubbles that one shot must pop or drop to be called great.
constexpr int kGreatShot = 20;

}  // namespace

void GameLogic::OnBubbleExploded(bool /*falling*/, Vec2 /*position*/) {
    if (isShotUndone_) return;
    if (thisTurnMatchCount++ == 0) {
        ++scoreCombo;
        ++fireballCombo;
        QelEventManager::dispatchEvent(EventId::kAddScoreCombo);
        Qel::LogFormat("ScoreCombo : {}", scoreCombo);
    }
}

void GameLogic::AddScore(int score, Vec2 position, float displaySeconds) {
    SetScore(GameState.Score + score);
    Screen().ShowScoreText(score, position, displaySeconds);
}

void GameLogic::SetScore(int score) {
    GameState.Score = score;
    Screen().UpdateScore(score);
}

void GameLogic::ResetCombo() {
    scoreCombo = 0;
    ResetfireballCombo();
}

void GameLogic::ResetfireballCombo() {
    fireballCombo = 0;
    QelEventManager::dispatchEvent(EventId::kResetfireballCombo);
}

void GameLogic::SpendFireballGauge() {
    // The model is told with the shot, so that its turn counts the combo from nothing too.
    spendsFireballGauge_ = true;
    ResetfireballCombo();
}

void GameLogic::FireballComboAnim() {
    if (fireballCombo > UserInfoMgr::SrvInfo().gameConfig.FreeFireBallCount) return;
    FireBallComboTextObj->SetTerm("Game_Combo", fireballCombo);
    for (Tweener* tweener : FireBallComboTextObj->Object().GetComponentsInChildren<Tweener>())
        tweener->Restart();
}

void GameLogic::AnnounceGreatShot() {
    if (popBubbleCount + fallBubbleCount < kGreatShot) return;
    if (std::exchange(shoot_cnt_for_GreatShot, totalShootCount) != totalShootCount)
        Screen().AnnounceGreatShot();
}

void GameLogic::CountForGoals(Bubble& bubble) {
    if (const auto* blocker = dynamic_cast<BlockerBubble*>(&bubble)) {
        EventManager::RaiseEvent(BlockersCollectedEvent{blocker->Type, 1});
    } else if (const auto* color = dynamic_cast<ColorBubble*>(&bubble)) {
        ColorBubbleDestroyCount(*color);
        EventManager::RaiseEvent(ClearAllBubblesEvent{});
    }
}

void GameLogic::ColorBubbleDestroyCount(const ColorBubble& bubble) {
    if (GameState.isSettled) return;
    EventManager::RaiseEvent(BubblesCollectedEvent{bubble.Type, 1});
    ColorBubDestroyCount.resize(ColorBubbleTypeUtill::SingleColorCount);
    if (!ColorBubbleTypeUtill::isTwoColor(bubble.Type)) ++ColorBubDestroyCount[static_cast<int>(bubble.Type)];
}

void GameLogic::FreeFriend(ColorBubble& bubble, const TurnEvent& freed, bool holdsInput) {
    const auto onArrival = [this, holdsInput, freed = freed.amount] {
        if (holdsInput) UnlockInput();
        // The count is the model's: once the turn's counts are taken, an arrival adds nothing to it.
        if (!GameState.isSettled && CollectableCount < freed) {
            CollectableCount = freed;
            EventManager::RaiseEvent(CollectablesCollectedEvent{1});
        }
        CheckGoals();
    };
    if (holdsInput) LockInput();
    Screen().BubbleCloneToScoreEffect(bubble, Bind(attempt_.get(), onArrival));
    bubble.collectable = false;
    bubble.SetColor(bubble.Type);
}

}  // namespace Corvalis
