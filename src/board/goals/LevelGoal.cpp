/*
 * Judges the win conditions from two sources. Some goals read the tallies of the GameState they
 * are handed, others ask RunningLevel::Current() and stay incomplete while there is no running
 * level.
 */
#include "board/goals/LevelGoal.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "board/RunningLevel.h"
#include "board/bubbles/ColorBubble.h"
#include "board/goals/GameState.h"
#include "board/grid/Level.h"

namespace Corvalis {

namespace {

bool IsBoardCleared() {
    const RunningLevel* rules = RunningLevel::Current();
    // The flag limits the count to live bubbles, so one that is no longer live does not hold up
    // the win.
    return rules && rules->level && rules->level->GetCount<ColorBubble>(true) == 0;
}

std::string CollectLabel(int amount, std::string_view kind) {
    std::string name(kind);
    // The unsigned char matters, as std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return fmt::format("Collect {0} {1} bubbles", amount, name);
}

}  // namespace

bool ClearAllBubbleGoal::IsComplete(const GameState&) const {
    return IsBoardCleared();
}

std::string ClearAllBubbleGoal::ToString() const {
    return "ClearAllBubbleGoal";
}

int CollectBubblesGoal::Collected() const {
    const RunningLevel* rules = RunningLevel::Current();
    const auto index = static_cast<size_t>(Type);
    // A type beyond the end of the counters reads as 0 instead of indexing past them.
    return rules && index < rules->ColorBubDestroyCount.size() ? rules->ColorBubDestroyCount[index] : 0;
}

bool CollectBubblesGoal::IsComplete(const GameState&) const {
    const RunningLevel* rules = RunningLevel::Current();
    // Without the test for empty counters, a goal with Amount 0 would be complete before any
    // counter exists, since 0 >= 0.
    return rules && !rules->ColorBubDestroyCount.empty() && Collected() >= Amount;
}

std::string CollectBubblesGoal::ToString() const {
    return CollectLabel(Amount, EnumName(Type));
}

bool CollectBlockersGoal::IsComplete(const GameState& state) const {
    return state.CollectedBlockers.at(Type) >= Amount;
}

std::string CollectBlockersGoal::ToString() const {
    return CollectLabel(Amount, EnumName(Type));
}

bool CollectCollectablesGoal::IsComplete(const GameState&) const {
    const RunningLevel* rules = RunningLevel::Current();
    // A cleared board completes the goal even when CollectableCount is still below Amount.
    return IsBoardCleared() || (rules && rules->CollectableCount >= Amount);
}

std::string CollectCollectablesGoal::ToString() const {
    return fmt::format("Collect {0} Friends", Amount);
}

bool CollectLeavesGoal::IsComplete(const GameState& state) const {
    return state.CollectedLeaves >= Amount;
}

std::string CollectLeavesGoal::ToString() const {
    return fmt::format("Collect {0} leaves", Amount);
}

bool CollectRandomBubblesGoal::IsComplete(const GameState& state) const {
    // ConcreteType decides the count, while the label below names Type; at() needs the entry that
    // GameState::Reset creates.
    return state.ExplodedBubbles.at(ConcreteType) >= Amount;
}

std::string CollectRandomBubblesGoal::ToString() const {
    return CollectLabel(Amount, EnumName(Type));
}

}  // namespace Corvalis
