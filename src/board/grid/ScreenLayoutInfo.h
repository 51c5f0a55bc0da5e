#pragma once

#include "engine/core/Math.h"

namespace Corvalis {

/// The width of a bubble in world units.
inline constexpr float kBubbleSize = 0.6f;
/// How far apart cells are, in tile widths and tile heights.
inline constexpr float kColumnPitch = 0.948f;
inline constexpr float kRowPitch = 0.84f;
/// The width of the view, in widths of the grid.
inline constexpr float kViewWidthRatio = 1.02f;

/// The sizes of a level's grid, in world units.
struct ScreenLayoutInfo {
    float TileWidth = 0;
    float TileHeight = 0;
    float TotalWidth = 0;
    float TotalHeight = 0;
    int Columns = 0;
    int ShowRow = 0;
    /// Lets a point map to the last column of an odd row too.
    bool isEvenLineSameCount = false;
    /// The world height of the view's top edge, less the screen's cut-out. It is fixed for a level, so that
    /// cells stay where they are while the camera pans or shakes.
    float ViewTop = 0;
};

}  // namespace Corvalis
