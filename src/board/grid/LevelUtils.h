#pragma once

#include <concepts>
#include <vector>

#include "board/bubbles/Bubble.h"
#include "board/grid/Cell.h"
#include "board/grid/ScreenLayoutInfo.h"

namespace Corvalis {

class ColorBubble;
class Level;

/// The geometry of the grid, and the searches over it. Callers pop, score and animate in the order of a
/// search's result, so that order is part of the rules.
namespace LevelUtils {

/// The world height kept free above row 0.
inline constexpr float topBarHeight = 0.5f;

struct EmptyTileInfo {
    int Row = 0;
    int Column = 0;
    Vec2 Position{0};
};

// Geometry

/// How far the board has scrolled up, in world units.
float ScrolledHeight();
void SetScrolledHeight(float height);

/// The centre of a cell, when the board has scrolled by `topY`.
Vec2 CalculatePosition(float topY, const ScreenLayoutInfo& layoutInfo, int row, int column);
/// The same for a grid of other sizes, in the running level's view.
Vec2 CalculatePosition(float topY, int showRow, float tileWidth, float tileHeight, float totalWidth,
                       float totalHeight, int row, int column);
/// The centre of a cell of the board as it is now.
Vec2 CalculatePosition(const ScreenLayoutInfo& layoutInfo, int row, int column);
/// The cell at a point. The column is kept inside the grid; the row is not.
Cell CalculateRawCol(const ScreenLayoutInfo& layoutInfo, Vec2 posWorld);
/// The same, when the board has scrolled by `topY`.
Cell CalculateRawCol(float topY, const ScreenLayoutInfo& layoutInfo, Vec2 posWorld);
EmptyTileInfo GenerateEmptyTileInfo(const ScreenLayoutInfo& layoutInfo, int row, int column);
/// Measured in rows and columns. It is 0 only when one of the two is off the grid.
float GetBubbleDistance(const Bubble& first, const Bubble& second);

// Surroundings

/// The six cells around one, inside the grid or not, from the upper left. None for a row or column of -1.
std::vector<Cell> GetNeighboursIndex(int row, int column);
/// The cells within `radius` steps, nearest first. From radius 2 on, the cell itself is among them.
std::vector<Cell> GetNeighboursIndexRadius(int row, int column, int radius);
/// The bubbles around one that are not being destroyed.
BubbleList GetNeighbours(const Level& level, const Bubble* bubble);
/// The bubbles at exactly `radius` steps, live or not.
BubbleList GetRing(const Level& level, Bubble& bubble, int radius);
BubbleList GetRing(const Level& level, Bubble& bubble, int start, int end);

/// The live bubbles that `accepts` takes and that are reached in `radius` steps over such bubbles.
BubbleList GetNeighboursInRadius(const Level& level, const Bubble& bubble, int radius,
                                 bool (*accepts)(const Bubble&));
/// The same for bubbles of kind T. The bubble itself comes first, when it is one of them.
template <std::derived_from<Bubble> T = Bubble>
std::vector<Ref<T>> GetNeighboursInRadius(const Level& level, const Bubble& bubble, int radius = 1) {
    const auto isOfKind = [](const Bubble& other) { return dynamic_cast<const T*>(&other) != nullptr; };
    std::vector<Ref<T>> found;
    for (Bubble* other : GetNeighboursInRadius(level, bubble, radius, isOfKind))
        found.emplace_back(static_cast<T*>(other));
    return found;
}

/// The empty cells around a bubble in which another could hang, those below the last row included.
std::vector<Cell> GetEmptyNeighbours(const Level& level, const Bubble* bubble);
/// The empty ones among a cell and its neighbours, in any row.
std::vector<EmptyTileInfo> GetEmptyNeighbours(const Level& level, int row, int column,
                                              const ScreenLayoutInfo& layoutInfo);

// Groups

/// The colour group that a bubble makes, itself included. A two-colour bubble counts as one of its halves,
/// drawn at random, which becomes the last shot's colour. The ice that a search passes is the turn model's
/// to melt.
BubbleList GetMatches(const Level& level, ColorBubble& colorBubble);
/// The colour that a bubble's group follows: its own, or one of its two halves, drawn at random, which
/// becomes the last shot's colour. Whatever must agree on one group draws once, and passes the colour on.
ColorBubbleType DrawMatchColor(const ColorBubble& colorBubble);
/// The group of that colour around a bubble, itself included.
BubbleList GetMatches(const Level& level, ColorBubble& colorBubble, ColorBubbleType color);
/// The same group, with no chance used: a two-colour bubble counts as its first half.
BubbleList PreviewMatches(const Level& level, ColorBubble& colorBubble);
/// The colour bubbles joined to one through colour bubbles with the same kind of cover, or with none.
BubbleList GetCoverTypeMatches(const Level& level, ColorBubble& colorBubble);
/// The groups of touching bubbles that no longer hang from the top row.
std::vector<BubbleList> FindFloatingIslands(const Level& level);

}  // namespace LevelUtils

}  // namespace Corvalis
