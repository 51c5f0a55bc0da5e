#pragma once

#include <vector>

#include "board/Kinds.h"
#include "foundation/singletons/MonoSingle.h"

namespace Corvalis {

class Bubble;
class BubbleCover;
class ColorBubble;
class Level;
struct LevelInfo;
struct TileInfo;

/// Turns tile records into bubbles, and decides which colours the launcher may hand out.
class BubbleFactory final : public MonoSingle<BubbleFactory> {
public:
    /// For CreateColorBubble: any single colour.
    static constexpr ColorBubbleType kAnyColor{-1};

    /// The single colours that the launcher may hand out now.
    std::vector<ColorBubbleType> ShootingAvailableColor;

    /// Fixes the order in which the level's random cells take its colours.
    void PreLevelInitialize(LevelInfo& levelInfo);
    /// Makes the colours on screen shootable, and those that a goal still wants.
    void PostLevelInitialize(const Level& level);
    /// Makes all of the level's colours shootable.
    void ResetAvailableShootingBubbles(const LevelInfo& levelInfo);
    void Reset();

    ColorBubbleType GetRandomColor() const;
    /// The colour that follows in the running level's list.
    ColorBubbleType GetNextColor(ColorBubbleType color) const;

    /// A sprung bubble with its cover, for the caller to place. Null for an empty cell.
    Bubble* CreateBubble(const TileInfo* tile);
    ColorBubble& CreateRandomColorBubble();
    ColorBubble& CreateColorBubble(ColorBubbleType color);
    /// Null, with nothing changed, when the bubble has a cover already.
    BubbleCover* AddCover(Bubble& bubble, CoverType type, int counter);

private:
    Bubble* TakeBubble(const TileInfo* tile);
    ColorBubbleType ColorFor(RandomBubbleType rule) const;
    void AllowColor(ColorBubbleType color);
    void AllowWantedColors();

    std::vector<ColorBubbleType> availableColors;
};

}  // namespace Corvalis
