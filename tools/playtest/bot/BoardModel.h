#pragma once

#include <optional>
#include <vector>

#include "board/Kinds.h"
#include "board/grid/Level.h"

/// The bot's idea of a board: close enough to the rules to tell a good shot from a bad one, and cheap to copy
/// and play on. Trying a shot here changes nothing in the game.
class BoardModel {
public:
    using Cell = Corvalis::Cell;
    using Color = Corvalis::ColorBubbleType;

    /// The running level, valued by the goals that are still open.
    BoardModel();

    /// Plays a shot that lands in `cell`, and tells what it is worth: about 1 for each bubble that goes.
    float Play(Cell cell, Color color);
    /// The board as a path sees it.
    const Corvalis::Level& Obstacles() const { return obstacles_; }

private:
    struct Tile {
        bool isPresent = false;
        /// A bit for each single colour that it matches.
        unsigned colors = 0;
        Corvalis::CoverType cover{};
        Corvalis::BlockerBubbleType blocker = Corvalis::BlockerBubbleType::None;
        std::optional<Corvalis::BoosterBubbleType> booster;
        Corvalis::StartDir direction{};
        /// Of a metal cover, a switching black hole, a mummy's wrapping or a plus.
        bool isOpen = true;
        float worth = 0;

        bool IsColorBubble() const { return colors != 0 && !booster; }
    };

    static Tile Read(const Corvalis::Bubble& bubble);
    size_t IndexOf(Cell cell) const { return cell.row * obstacles_.Columns + cell.column; }
    Tile& At(Cell cell) { return tiles_[IndexOf(cell)]; }
    bool IsPresent(Cell cell);
    std::vector<Cell> Around(Cell cell);
    std::vector<Cell> Everything();
    /// The cells not yet seen that are reached from `start` over those that pass the test.
    template <class Test>
    std::vector<Cell> Flood(Cell start, std::vector<char>& seen, Test joins);

    std::vector<Cell> GroupOf(Cell start, unsigned color);
    bool IsSwallowed(Cell shot);
    bool FireBoosters(Cell shot, unsigned color);
    std::vector<Cell> TargetsOf(Cell booster, unsigned color);
    void TouchNeighbours(Cell shot);
    void PeelLeaves(Cell beside);
    void Hit(Cell cell, unsigned color);
    void Remove(Cell cell);
    void DropIslands();
    /// How easy the board looks, whatever is taken off it.
    float Prospects();

    Corvalis::Level obstacles_;
    std::vector<Tile> tiles_;
    float leafWorth_ = 0;
    /// Of the shot being played.
    float gain_ = 0;
};
