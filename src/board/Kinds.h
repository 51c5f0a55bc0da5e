#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"

// The numbers of these enumerations are stored in level files and index the pools.

namespace Corvalis {

/// Six single colours, then every pair of them.
enum class ColorBubbleType {
    Blue,
    Green,
    Pink,
    Sky,
    Red,
    Yellow,
    BlueGreen,
    BluePink,
    BlueSky,
    BlueRed,
    BlueYellow,
    GreenPink,
    GreenSky,
    GreenRed,
    GreenYellow,
    PinkSky,
    PinkRed,
    PinkYellow,
    SkyRed,
    SkyYellow,
    RedYellow,
    NONE,
};

enum class BlockerBubbleType {
    None = -1,
    Jar,
    Stone,
    VoidBubble,
    CloudBubble,
    GrayBubble,
    BlackHoleBubble,
    SlimeBombBubble,
    MineBubble,
    SWBlackHoleBubble,
    Mummy,
    Empty,
    Slime,
};

/// The boosters that hang on the board.
enum class BoosterBubbleType {
    Bomb,
    Arrow,
    ColorBomb,
    Potion,
    Paint,
    White,
    Lightning,
    FireBall,
    Plus,
    Minus,
    Mirror,
    Spark3,
};

/// The boosters that the player spends. The last two are not bubbles.
enum class PurchasableBoosterBubbleType { Bomb, NukeBomb, HorizontalBomb, FireBall, Undo, MoreBubble };

enum class CollectableBubbleType { Blue, Green, Pink, Sky, Red, Yellow };

/// `RandomK` takes the K-th of the level's shuffled colours, wrapping round; `FullRandom` takes any of them.
enum class RandomBubbleType {
    Random1,
    Random2,
    Random3,
    Random4,
    Random5,
    Random6,
    Random7,
    Random8,
    Random9,
    Random10,
    Random11,
    Random12,
    Random13,
    Random14,
    Random15,
    Random16,
    Random17,
    Random18,
    Random19,
    Random20,
    Random21,
    FullRandom,
};

enum class CoverType {
    None,
    Web,
    Leaf,
    Slime,
    Spider,
    LockChain,
    Ice,
    Counter,
    Bat,
    Shield,
    Metal,
    Spark,
    FlashJolt,
    Morph,
    Rope,
    Beetle,
    Helmet,
    MAX,
};

/// Where a line blast points.
enum class StartDir { LEFT, RIGHT, LEFT_UP, RIGHT_UP };

/// The moment of a turn at which a booster fires.
enum class ActivateType { Match3 = 1, Touch, Pop, PostDestroy, PopTouch, TouchDestroy };

/// What a colour bubble may carry during the collect-item event.
enum class COLLECT_TYPE { None, Diamond };

/// Every member of one of these enumerations, in order.
template <class Enum>
std::vector<Enum> AllKinds() {
    std::vector<Enum> kinds;
    for (int i = 0; i < detail::kEnumValueCount; ++i) {
        const auto kind = static_cast<Enum>(i + detail::kFirstEnumValue);
        if (!EnumName(kind).empty()) kinds.push_back(kind);
    }
    return kinds;
}

/// A web, a spider or a lock chain takes a hit in place of its bubble.
constexpr bool TakesTheHit(CoverType cover) {
    return cover == CoverType::Web || cover == CoverType::Spider || cover == CoverType::LockChain;
}

constexpr bool IsLeaf(CoverType cover) {
    return cover == CoverType::Leaf || cover == CoverType::Beetle;
}

namespace ColorBubbleTypeUtill {

inline constexpr int SingleColorCount = 6;

/// True for `NONE` too.
constexpr bool isTwoColor(ColorBubbleType type) {
    return static_cast<int>(type) >= SingleColorCount;
}
/// The halves of a two-colour type. Anything else is an error, and gives red and yellow.
std::pair<ColorBubbleType, ColorBubbleType> SplitTwoColor(ColorBubbleType type);
/// Whether a hanging bubble is of the colour being matched, or has it as a half.
bool IsMatch(ColorBubbleType shoot, ColorBubbleType hang);

}  // namespace ColorBubbleTypeUtill

namespace CvType {

/// A label of two letters, one above the other.
std::string CoverTypeStr(CoverType type);

}  // namespace CvType

}  // namespace Corvalis
