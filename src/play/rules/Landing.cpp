// What a landed shot does to its surroundings, in order.

#include "board/boosters/BoosterBubble.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/turn/KindRules.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr float kSwallowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kSwallowedScale = 0.4f;
constexpr int kSwallowedRaise = 10;

bool Swallows(const BlockerBubble& blocker) {
    const BlockerRule& rule = RuleOf(blocker.Type);
    return rule.swallows && (!rule.swallowsWhenOpen || blocker.isOpen);
}

template <class Kind>
void AppendRoped(const BubbleList& bubbles, BubbleList& roped) {
    for (Bubble* bubble : bubbles) {
        if (bubble->coverType == CoverType::Rope && dynamic_cast<Kind*>(bubble)) roped.emplace_back(bubble);
    }
}

}  // namespace

Routine GameLogic::RunPostShootingLogic(Ref<Bubble> shot) {
    if (auto* booster = dynamic_cast<PurchasableBoosterBubble*>(shot.Get())) {
        // The leaves beside it come off as the model says, at their moment.
        ResolveTouchedBoosterBubbles(*booster);
        ResolveBoughtBooster(*booster);
    } else if (auto* colorShot = dynamic_cast<ColorBubble*>(shot.Get())) {
        // One draw for a two-colour shot: the black hole and the pop must see the same group.
        const ColorBubbleType color = MatchColorOf(*colorShot);
        if (Bubble* hole = FindSwallowingHole(*colorShot, color)) {
            co_await Swallow(shot, hole);
        } else if (BurstSlimeBombs(*colorShot) && LevelUtils::GetNeighbours(*level, shot).empty()) {
            DestroyBubbleFalling(*shot);
        } else {
            ResolveColorShot(*colorShot, color);
        }
    }
}

Bubble* GameLogic::FindSwallowingHole(ColorBubble& shot, ColorBubbleType color) const {
    if (LevelUtils::GetMatches(*level, shot, color).size() >= kMinMatch) return nullptr;
    Bubble* hole = nullptr;
    for (BlockerBubble* blocker : LevelUtils::GetNeighboursInRadius<BlockerBubble>(*level, shot)) {
        if (Swallows(*blocker)) hole = blocker;
    }
    return hole;
}

Routine GameLogic::Swallow(Ref<Bubble> shot, Ref<Bubble> hole) {
    SoundPlayer::PlaySoundFx(Sound::kGameActBlackhole);
    TakeOffBoard(*shot);
    shot->AddSortingOrder(kSwallowedRaise);
    shot->SetColliderEnabled(false);
    shot->SetSpring(false);
    Tweens::Scale(shot->Object(), kSwallowedScale, kShrinkSeconds);
    co_await Tweens::Move(shot->Object(), hole->Position(), kSwallowSeconds);

    shot->SetDefaultSortingOrder();
    shot->Object().SetLocalScale(1);
    DestroyBubble(shot, false, false);
}

bool GameLogic::BurstSlimeBombs(ColorBubble& shot) {
    const auto bombs = BlockersBeside(
        shot, [](const BlockerRule& rule) { return rule.touch == BlockerRule::Touch::BreaksColorShot; });
    for (BlockerBubble* bomb : bombs) DestroyBubble(bomb);
    return !bombs.empty();
}

void GameLogic::ResolveColorShot(ColorBubble& shot, ColorBubbleType color) {
    // The shields and leaves that the shot touches, and those beside its group, take the touch as the
    // model's events say, at their moment.
    if (!ResolveTouchedBoosterBubbles(shot)) PopShotsGroup(shot, color);
    const bool isSpent = ResolveTouchedAfterPopBoosterBubbles(shot);
    ResolveTouchedBlockerBubbles(shot);
    if (isSpent && IsHanging(&shot)) DestroyBubbleFalling(shot);
}

void GameLogic::PopShotsGroup(ColorBubble& shot, ColorBubbleType color) {
    const BubbleList neighbours = LevelUtils::GetNeighbours(*level, &shot);
    BubbleList group = LevelUtils::GetMatches(*level, shot, color);
    if (group.size() >= kMinMatch) {
        AppendRoped<BlockerBubble>(neighbours, group);
        AppendRoped<BoosterBubble>(neighbours, group);
        DestroyTiles(group, kMatch);
        return;
    }
    BubbleList ropedBlockers;
    AppendRoped<BlockerBubble>(neighbours, ropedBlockers);
    if (!ropedBlockers.empty()) DestroyTiles(ropedBlockers, kChain);
}

}  // namespace Corvalis
