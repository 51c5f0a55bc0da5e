#pragma once

#include <string>

#include "board/Kinds.h"

namespace Corvalis {

class GameState;

/// One condition for winning a level. It has no state of its own: it judges the running level.
struct LevelGoal {
    virtual ~LevelGoal() = default;
    virtual bool IsComplete(const GameState& state) const = 0;
    /// A label for developers.
    virtual std::string ToString() const = 0;
};

/// No colour bubble is left.
struct ClearAllBubbleGoal final : LevelGoal {
    bool IsComplete(const GameState& state) const override;
    std::string ToString() const override;
};

struct CollectBubblesGoal final : LevelGoal {
    /// A single colour.
    ColorBubbleType Type{};
    int Amount = 0;

    /// How many of that colour have left the running level's board.
    int Collected() const;
    bool IsComplete(const GameState& state) const override;
    std::string ToString() const override;
};

struct CollectBlockersGoal final : LevelGoal {
    BlockerBubbleType Type{};
    int Amount = 0;

    bool IsComplete(const GameState& state) const override;
    std::string ToString() const override;
};

/// Enough friends are freed, or no colour bubble is left that could hold one.
struct CollectCollectablesGoal final : LevelGoal {
    int Amount = 0;

    bool IsComplete(const GameState& state) const override;
    std::string ToString() const override;
};

struct CollectLeavesGoal final : LevelGoal {
    int Amount = 0;

    bool IsComplete(const GameState& state) const override;
    std::string ToString() const override;
};

struct CollectRandomBubblesGoal final : LevelGoal {
    RandomBubbleType Type{};
    /// The colour that counts.
    ColorBubbleType ConcreteType{};
    int Amount = 0;

    bool IsComplete(const GameState& state) const override;
    std::string ToString() const override;
};

}  // namespace Corvalis
