// What shots and pops do to the blockers beside them.

#include <algorithm>

#include "board/BubbleFactory.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/turn/KindRules.h"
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
    // The jars, slimes and shut mummies beside the shot that the model broke by its touch, as their pops
    // come due together: each breaks, in the order of its neighbours. An open mummy only closes, as its
    // change shows (`PlayChanged`), and the shot goes as its own pop says.
    const Cell touching = shot.GetCell();
    for (Bubble* neighbour : LevelUtils::GetNeighbours(*level, &shot)) {
        auto* blocker = dynamic_cast<BlockerBubble*>(neighbour);
        if (!blocker) continue;
        const Cell cell = blocker->GetCell();
        const bool isBroken = std::ranges::any_of(modelEvents_, [&](const TurnEvent& event) {
            const auto index = static_cast<size_t>(&event - modelEvents_.data());
            return event.what == TurnEvent::What::Popped && event.cell == cell && event.to == touching &&
                   DueFrame(index) <= PlayFrame() && !(index < drawPlayed_.size() && drawPlayed_[index]);
        });
        if (!isBroken) continue;
        if (RuleOf(blocker->Type).touch == BlockerRule::Touch::BreaksWithShot)
            SoundPlayer::PlaySoundFx(blocker->BreakSound());
        DestroyBubble(blocker);
    }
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

void GameLogic::ResolveMineBubbles(const BlockerBubble& mine) {
    // The bubbles around the mines take the colours that the model drew as they went; its events name the
    // first of the mines set off together. Mines that one sets off draw before it, so all that go off at
    // its moment come due together, to play in the model's order with the other recolours.
    const Cell cell = mine.GetCell();
    const auto isMines = [this](size_t i) {
        return i < recolourDue_.size() && !recolourDue_[i] && !drawPlayed_[i] &&
               IsRecolour(modelEvents_[i]) && !IsBoostersRecolour(modelEvents_[i]);
    };
    std::optional<float> moment;
    for (size_t i = 0; i < modelEvents_.size() && i < drawPlayed_.size() && !moment; ++i) {
        if (modelEvents_[i].to == cell && isMines(i)) moment = modelEvents_[i].at;
    }
    std::vector<size_t> due;
    for (size_t i = 0; i < modelEvents_.size() && i < drawPlayed_.size() && moment; ++i) {
        if (modelEvents_[i].at == *moment && isMines(i)) due.push_back(i);
    }
    for (const size_t index : due) RecolourDue(index);
}

void GameLogic::FillVoidsBeside(ColorBubble& bubble) {
    // The chain that the bubbles made of them may set off is the model's, whose hits the player shows.
    TransformVoidBubbles(bubble);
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

void GameLogic::HoldVoidChains() {
    if (cursor_.chaining.IsRunning()) return;
    for (size_t i = 0; i < modelEvents_.size() && i < cursor_.partOf.size(); ++i) {
        if (modelEvents_[i].what != TurnEvent::What::VoidsChained || IsPlayed(i) ||
            !cursor_.parts[cursor_.partOf[i]].shift)
            continue;
        cursor_.chaining = StartRoutine(ChainVoids(i));
        return;
    }
}

Routine GameLogic::ChainVoids(size_t chained) {
    const auto ticket = work_.Begin();
    const auto chaining = voidChains_.Begin();
    co_await Until([this, chained] { return IsPlayed(chained); });
}

}  // namespace Corvalis
