#pragma once

#include <optional>
#include <vector>

#include "board/Kinds.h"
#include "board/grid/Level.h"

struct Reach;

/// The bot's idea of a board: close enough to the rules to tell a good shot from a bad one, and cheap to copy
/// and play on. Trying a shot here changes nothing in the game.
class BoardModel {
public:
    using Cell = Corvalis::Cell;
    using Color = Corvalis::ColorBubbleType;

    /// The running level, valued by the goals that are still open.
    BoardModel();

    /// Plays a shot, and tells what it is worth: about 1 for each bubble that goes.
    float Play(const Reach& reach, Color color);
    /// The board as a path sees it.
    const Corvalis::Level& Obstacles() const { return obstacles_; }

private:
    struct Tile {
        bool isPresent = false;
        /// A bit for each single colour that it matches.
        unsigned colors = 0;
        Corvalis::CoverType cover{};
        /// The touches that a shield can take, a counter's number, or whether a creature sits on it.
        int coverState = 0;
        Corvalis::BlockerBubbleType blocker = Corvalis::BlockerBubbleType::None;
        std::optional<Corvalis::BoosterBubbleType> booster{};
        Corvalis::StartDir direction{};
        /// Of a metal cover, a switching black hole, a mummy's wrapping or a plus.
        bool isOpen = true;
        float worth = 0;

        bool IsColorBubble() const { return colors != 0 && !booster; }
        bool HasCreature() const {
            return coverState != 0 &&
                   (cover == Corvalis::CoverType::Spider || cover == Corvalis::CoverType::Beetle);
        }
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
    void Pop(const std::vector<Cell>& group, unsigned color);
    bool FireBoosters(Cell shot, unsigned color, bool isAfterPop);
    void Fire(Cell booster, unsigned color);
    std::vector<Cell> TargetsOf(Cell booster, unsigned color);
    void MeltIce(Cell beside);
    void TouchCovers(Cell shot);
    void TouchBlockers(Cell shot);
    void PeelLeaves(Cell beside);
    void Hit(Cell cell, unsigned color);
    /// Takes a layer off its cover.
    void Dent(Cell cell);
    void Burst(Cell cell);
    void Remove(Cell cell);
    void DropIslands();
    /// Flips what opens and closes after every shot.
    void PassTurn();
    /// How easy the board looks, whatever is taken off it.
    float Prospects();

    Corvalis::Level obstacles_;
    std::vector<Tile> tiles_;
    float leafWorth_ = 0;
    /// They come back to the board, but there is no telling where.
    int batsInFlight_ = 0;
    /// Of the shot being played.
    float gain_ = 0;
};
