/*
 * Converts between grid cells and world positions. TopRowY and FirstColumnX give the origin of a
 * row, CalculatePosition steps from it by the tile pitches, and CalculateRawCol divides by the
 * same pitches to get back, so a change to one direction must be made in the other. Overloads
 * without topY use the scroll height kept in Preferences.
 */
#include <algorithm>
#include <cmath>

#include "board/RunningLevel.h"
#include "board/grid/LevelUtils.h"
#include "platform/Preferences.h"

namespace Corvalis::LevelUtils {

namespace {

constexpr std::string_view kScrolledHeightKey = "scrolled_height";

/// The height of row 0. An unscrolled grid has its last row near the bottom of the rows that are shown.
float TopRowY(float topY, const ScreenLayoutInfo& layout) {
    // The shown rows are measured by a column of the view, not by TileHeight, so this part does
    // not change with the tile size.
    const float columnOfView = layout.TotalWidth * kViewWidthRatio / layout.Columns;
    const float belowShownRows = layout.ViewTop - layout.ShowRow * kRowPitch * columnOfView;
    return belowShownRows + layout.TotalHeight + topY - topBarHeight;
}

float FirstColumnX(const ScreenLayoutInfo& layout, int row) {
    const float shift = row & 1 ? layout.TileWidth / 2 : 0;
    // The grid is centred on x = 0 and this is the middle of its first cell. With TileWidth 1,
    // TotalWidth 10 and a pitch of 1, row 0 starts at -4.5 and row 1 at -4.
    return shift - layout.TotalWidth / 2 + layout.TileWidth * kColumnPitch / 2;
}

/// Halves go to the even neighbour.
int Nearest(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace

float ScrolledHeight() {
    return Preferences::GetFloat(kScrolledHeightKey);
}

void SetScrolledHeight(float height) {
    Preferences::SetFloat(kScrolledHeightKey, height);
}

Vec2 CalculatePosition(float topY, const ScreenLayoutInfo& layoutInfo, int row, int column) {
    return {FirstColumnX(layoutInfo, row) + column * layoutInfo.TileWidth * kColumnPitch,
            TopRowY(topY, layoutInfo) - row * layoutInfo.TileHeight * kRowPitch};
}

Vec2 CalculatePosition(float topY, int showRow, float tileWidth, float tileHeight, float totalWidth,
                       float totalHeight, int row, int column) {
    // TopRowY divides by Columns, so the count is worked out from the widths. ViewTop comes from
    // the shared RunningLevel::layoutInfo, which has to be filled in before this call.
    const ScreenLayoutInfo layout{.TileWidth = tileWidth,
                                  .TileHeight = tileHeight,
                                  .TotalWidth = totalWidth,
                                  .TotalHeight = totalHeight,
                                  .Columns = Nearest(totalWidth / (tileWidth * kColumnPitch)),
                                  .ShowRow = showRow,
                                  .ViewTop = RunningLevel::layoutInfo.ViewTop};
    return CalculatePosition(topY, layout, row, column);
}

Vec2 CalculatePosition(const ScreenLayoutInfo& layoutInfo, int row, int column) {
    return CalculatePosition(ScrolledHeight(), layoutInfo, row, column);
}

Cell CalculateRawCol(const ScreenLayoutInfo& layoutInfo, Vec2 posWorld) {
    return CalculateRawCol(ScrolledHeight(), layoutInfo, posWorld);
}

Cell CalculateRawCol(float topY, const ScreenLayoutInfo& layoutInfo, Vec2 posWorld) {
    const float depth = TopRowY(topY, layoutInfo) - posWorld.y;
    // The row comes first because its parity shifts the columns. It is not clamped, so a point
    // above the grid gives a negative row.
    const int row = Nearest(depth / (layoutInfo.TileHeight * kRowPitch));
    const int column =
        Nearest((posWorld.x - FirstColumnX(layoutInfo, row)) / (layoutInfo.TileWidth * kColumnPitch));
    const bool isShortRow = !layoutInfo.isEvenLineSameCount && row % 2 == 1;
    // With 11 columns the last index is 10, or 9 in a short odd row.
    return {row, std::min(std::max(column, 0), layoutInfo.Columns - (isShortRow ? 2 : 1))};
}

EmptyTileInfo GenerateEmptyTileInfo(const ScreenLayoutInfo& layoutInfo, int row, int column) {
    return {row, column, CalculatePosition(layoutInfo, row, column)};
}

float GetBubbleDistance(const Bubble& first, const Bubble& second) {
    constexpr float kSameCell = 0.1f;
    if (!first.IsOnGrid() || !second.IsOnGrid()) return 0;
    // Measured in rows and columns, not world units: cells {2, 1} and {5, 5} are 5 apart. The
    // floor of 0.1 keeps two bubbles in one cell distinct from the 0 that means off the grid.
    return std::max(glm::length(Vec2(first.Row - second.Row, first.Column - second.Column)), kSameCell);
}

}  // namespace Corvalis::LevelUtils
