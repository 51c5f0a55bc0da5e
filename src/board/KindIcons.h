#pragma once

#include "board/Kinds.h"
#include "engine/graphics/Sprite.h"

namespace Corvalis {

struct LevelGoal;

// The picture of each kind, all of one size, for goal widgets and popups.
Sprite KindIcon(ColorBubbleType type, bool holdsFriend = false);
Sprite KindIcon(BlockerBubbleType type);
Sprite KindIcon(BoosterBubbleType type);
Sprite KindIcon(PurchasableBoosterBubbleType type);
Sprite KindIcon(CollectableBubbleType type);
Sprite KindIcon(CoverType type);

/// The glass of a mirror that shows a colour.
Sprite MirrorGlass(ColorBubbleType type);

/// The picture of what a goal asks for.
Sprite GoalIcon(const LevelGoal& goal);

}  // namespace Corvalis
