#pragma once

#include "board/grid/Cell.h"
#include "engine/core/Math.h"

namespace Corvalis {

class Level;

/// The shapes and the filter that boosters share.
namespace Blast {

/// What the booster at that cell went off at in the turn model: the bubbles there, in the model's order.
/// The covers that its blast peeled come off as it goes.
BubbleList Aimed(const Level& level, Cell booster);

/// Every bubble of a row, from the left; none for a row outside the grid.
BubbleList Row(const Level& level, int row);

/// An endless strip that starts at a point.
struct Ray {
    Vec2 start;
    Vec2 direction;
    /// How far it reaches to either side, in column pitches.
    float reach;
};

/// Whether the ray reaches a point.
bool Reaches(const Ray& ray, Vec2 point);

}  // namespace Blast

}  // namespace Corvalis
