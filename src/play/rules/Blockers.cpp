// What shots and pops do to the blockers beside them.

#include <unordered_set>

#include "board/BubbleFactory.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/turn/KindRules.h"
#include "board/turn/TurnPace.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {}  // namespace

std::vector<Ref<BlockerBubble>> GameLogic::BlockersBeside(const Bubble& bubble,
                                                          bool (*rule)(const BlockerRule&)) const {
    std::vector<Ref<BlockerBubble>> blockers;
    for (Bubble* neighbour : LevelUtils::GetNeighbours(*level, &bubble)) {
        auto* blocker = dynamic_cast<BlockerBubble*>(neighbour);
        if (blocker && rule(RuleOf(blocker->Type))) blockers.emplace_back(blocker);
    }
    return blockers;
}

void GameLogic::ResolveTouchedBlockerBubbles(Bubble& shot) {
    // The last jar, slime or mummy in neighbour order decides.
    bool destroysShot = false;
    for (Bubble* neighbour : LevelUtils::GetNeighbours(*level, &shot)) {
        auto* blocker = dynamic_cast<BlockerBubble*>(neighbour);
        // Its cover came off in its place, as the model's peel shows.
        if (!blocker || IsNotedNow(TurnEvent::What::Peeled, *blocker)) continue;
        const BlockerRule::Touch touch = RuleOf(blocker->Type).touch;
        if (touch == BlockerRule::Touch::BreaksWithShot) {
            destroysShot = true;
            DestroyBubble(blocker);
            SoundPlayer::PlaySoundFx(blocker->BreakSound());
        } else if (touch == BlockerRule::Touch::Unwraps) {
            destroysShot = false;
            // One that the model unwrapped is shown so (`PlayChanged`); the others break.
            if (!IsNotedNow(TurnEvent::What::Changed, *blocker)) DestroyBubble(blocker);
        }
    }
    if (destroysShot) DestroyBubble(&shot, true, false);
}

void GameLogic::DestroyStones(Bubble& bubble) {
    const auto breaks = [](const BlockerRule& rule) {
        return rule.touch == BlockerRule::Touch::BreaksWithShot;
    };
    for (BlockerBubble* jar : BlockersBeside(bubble, breaks)) {
        if (jar->Type != BlockerBubbleType::Jar) continue;
        if (!IsExploding(jar)) DestroyBubble(jar);
    }
}

void GameLogic::ResolveMineBubbles(const std::vector<Ref<BlockerBubble>>& mines) {
    std::vector<Cell> setOff;
    for (BlockerBubble* mine : mines) {
        if (!IsHanging(mine)) continue;
        setOff.push_back(mine->GetCell());
        DestroyBubble(mine);
    }
    // The bubbles around them take the colours that the model drew as they went.
    for (size_t i = 0; i < modelEvents_.size() && !setOff.empty(); ++i) {
        const TurnEvent& event = modelEvents_[i];
        if (event.what == TurnEvent::What::Changed && event.isChance && !drawPlayed_[i] &&
            std::ranges::find(setOff, event.to) != setOff.end())
            PlayRecoloured(event, i);
    }
}

void GameLogic::FillVoidsBeside(ColorBubble& bubble) {
    for (ColorBubble* made : TransformVoidBubbles(bubble)) {
        // Before the scroll, the chain that they make is the model's, whose hits the player shows.
        if (ArePopsPlayed()) continue;
        newBubbles.emplace_back(made);
        if (LevelUtils::GetMatches(*level, *made).size() >= kMinMatch) shouldChainVoids = true;
    }
}

std::vector<Ref<ColorBubble>> GameLogic::TransformVoidBubbles(ColorBubble& bubble) {
    std::vector<Ref<ColorBubble>> made;
    for (BlockerBubble* hollow :
         BlockersBeside(bubble, [](const BlockerRule& rule) { return rule.takesColor; })) {
        // Each that the model filled as the bubble went, in the colour that it gave. One that a sequence is
        // popping is left to it: the sequence pops it, as the model pops what filled it.
        if (IsExploding(hollow)) continue;
        const Cell cell = hollow->GetCell();
        const auto fill = PlayNoted(TurnEvent::What::Changed, cell, [](const TurnEvent& event) {
            return !event.isChance && event.cover == CoverType::None && event.color != ColorBubbleType::NONE;
        });
        if (!fill) continue;
        hollow->ShowExplosionFx(*fxPool);
        CountForGoals(*hollow);
        hollow->Clear();
        hollow->ReturnPooledObject(Bubble::kReturnDelay);
        SoundPlayer::PlaySoundFx(Sound::kVoid);

        ColorBubble& filled = bubbleFactory->CreateColorBubble(fill->color);
        AddBubble(filled, cell.row, cell.column, true);
        filled.SetSpring(true);
        made.emplace_back(&filled);
    }
    return made;
}

Routine GameLogic::ChainVoids() {
    const auto ticket = work_.Begin();
    const auto chaining = voidChains_.Begin();
    shouldChainVoids = false;
    LockInput();
    co_await Seconds(TurnPace::kPauseBeforeVoidChain);
    PopVoidGroups();
    UnlockInput();
    co_await Seconds(TurnPace::kPauseAfterVoidChain);
}

void GameLogic::PopVoidGroups() {
    std::unordered_set<const Bubble*> handled;
    for (ColorBubble* made : std::exchange(newBubbles, {})) {
        if (!IsHanging(made)) continue;
        BubbleList group = LevelUtils::GetMatches(*level, *made);
        std::erase_if(group, [&handled](const Bubble* member) { return !handled.insert(member).second; });
        if (group.size() >= kMinMatch) DestroyTiles(group, kChain);
    }
}

}  // namespace Corvalis
