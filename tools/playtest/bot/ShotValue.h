#pragma once

#include <vector>

#include "board/turn/TurnModel.h"

namespace Corvalis {
class Level;
}

struct Reach;

/// What the bot makes of a turn of the model: about 1 for each bubble that goes, more for what the open goals
/// ask for, and how easy the board looks afterwards.
class ShotValue {
public:
    /// Valued by the goals that are still open on this board.
    explicit ShotValue(const Corvalis::TurnModel& board);

    /// A board that shots are weighed from, and how easy it looks: the same for every shot tried on it.
    struct Start {
        const Corvalis::TurnModel& board;
        float prospects = 0;
    };
    Start From(const Corvalis::TurnModel& board) const { return {board, Prospects(board)}; }

    /// Plays the shot on the board, a copy of the start's, and says what it was worth.
    float Play(const Start& start, Corvalis::TurnModel& board, const Reach& reach,
               Corvalis::ColorBubbleType color) const;
    /// Brings the obstacles that paths meet, as they were before the shot, up to date with the board after
    /// it.
    static void Follow(Corvalis::Level& obstacles, const Corvalis::TurnModel& board, const Reach& reach);

private:
    float WorthOf(const Corvalis::TurnCell& cell) const;
    /// How easy the board looks, leaving out the cells whose colour chance gave.
    float Prospects(const Corvalis::TurnModel& board, const std::vector<Corvalis::Cell>& chancy = {}) const;

    unsigned wantedColors_ = 0;
    unsigned wantedBlockers_ = 0;
    bool wantsFriends_ = false;
    float leafWorth_ = 0;
};
