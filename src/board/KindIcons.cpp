/*
 * Builds sprite paths under board/ from a kind's enum name: the family, an underscore, the name in
 * snake case, then an optional ending. Renaming an enum member therefore changes which picture is
 * asked for. Most goals resolve to the icon of what they collect.
 */
#include "board/KindIcons.h"

#include <cctype>
#include <string>

#include "board/goals/LevelGoal.h"

namespace Corvalis {

namespace {

/// "SWBlackHole" becomes "sw_black_hole".
std::string SnakeCase(std::string_view name) {
    std::string snake;
    for (size_t i = 0; i < name.size(); ++i) {
        // A capital starts a word only when a small letter follows: in SWBlackHole the W stays
        // joined to the S, while B and H each get an underscore. The first and last letters never
        // get one.
        const bool startsWord =
            i > 0 && i + 1 < name.size() && std::isupper(name[i]) && std::islower(name[i + 1]);
        if (startsWord) snake += '_';
        snake += static_cast<char>(std::tolower(name[i]));
    }
    return snake;
}

template <class Kind>
Sprite Named(std::string_view family, Kind kind, std::string_view ending = "") {
    return Sprite("board/" + std::string(family) + "_" + SnakeCase(EnumName(kind)) + std::string(ending));
}

}  // namespace

Sprite KindIcon(ColorBubbleType type, bool holdsFriend) {
    // The white bubble stands for no colour, whatever holdsFriend says.
    if (type == ColorBubbleType::NONE) return Sprite("board/bubble_white");
    return Named("bubble", type, holdsFriend ? "_friend" : "");
}

Sprite KindIcon(BlockerBubbleType type) {
    return Named("blocker", type);
}

Sprite KindIcon(BoosterBubbleType type) {
    return Named("booster", type);
}

Sprite KindIcon(PurchasableBoosterBubbleType type) {
    return Named("bought", type);
}

Sprite KindIcon(CollectableBubbleType type) {
    return Named("collectable", type);
}

Sprite KindIcon(CoverType type) {
    return Named("cover", type);
}

Sprite MirrorGlass(ColorBubbleType type) {
    // A two-colour type shows its first half, so BlueGreen gives board/booster_mirror_blue.
    if (ColorBubbleTypeUtill::isTwoColor(type)) type = ColorBubbleTypeUtill::SplitTwoColor(type).first;
    return Named("booster_mirror", type);
}

Sprite GoalIcon(const LevelGoal& goal) {
    // The casts are tried in turn and the first that fits wins; a goal that fits none gets the
    // last picture.
    if (const auto* colors = dynamic_cast<const CollectBubblesGoal*>(&goal)) return KindIcon(colors->Type);
    if (const auto* random = dynamic_cast<const CollectRandomBubblesGoal*>(&goal))
        return KindIcon(random->ConcreteType);
    if (const auto* blockers = dynamic_cast<const CollectBlockersGoal*>(&goal))
        return KindIcon(blockers->Type);
    if (dynamic_cast<const CollectLeavesGoal*>(&goal)) return KindIcon(CoverType::Leaf);
    if (dynamic_cast<const CollectCollectablesGoal*>(&goal)) return Sprite("board/friend");
    return Sprite("items/bubbles_1");
}

}  // namespace Corvalis
