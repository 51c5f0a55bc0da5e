/*
 * Describes prizes and daily bonuses as data, and finds the pictures for a type of reward. Both
 * lookups go through one table, so a new type needs a single row there. A type without a row gives
 * empty names, which callers use to tell that it is unknown.
 */
#include "liveops/rewards/Reward.h"

#include "backend/tables/DataBase.h"
#include "engine/data/Description.h"

namespace {

struct Look {
    std::string_view type;
    std::string_view sprite;
    // Left empty for types that have only a still picture, which is how RewardObj chooses between
    // the two.
    std::string_view skeleton{};
};

constexpr Look kLooks[] = {
    {RewardType::kGold, "items/coins_3"},
    {RewardType::kFlashJolt, "items/flash_jolt"},
    {RewardType::kRainbowJolt, "items/rainbow_jolt"},
    {RewardType::kBomb, "items/bomb", "Items/Bomb"},
    {RewardType::kNukeBomb, "items/nuke_bomb", "Items/NukeBomb"},
    {RewardType::kHorizontalBomb, "items/horizontal_bomb", "Items/HorizontalBomb"},
    {RewardType::kFireBall, "items/fire_ball", "Items/FireBall"},
    {RewardType::kUndo, "items/undo", "Items/Undo"},
    {RewardType::kBox1, "items/box1", "Items/Box1"},
    {RewardType::kBox2, "items/box2", "Items/Box2"},
    {RewardType::kBox3, "items/box3", "Items/Box3"},
    {RewardType::kBox4, "items/box4", "Items/Box4"},
};

// The match is exact and minds the case: "box1" is found, "Box1" is not. The views in the result
// point to string literals, so they outlast the call.
Look LookOf(std::string_view type) {
    for (const Look& look : kLooks) {
        if (look.type == type) return look;
    }
    return {};
}

}  // namespace

void Reward::Describe(Description& d) {
    d.Field("type", type);
    d.Field("amount", amount).Within(0, kLargestTableNumber);
}

void DailyBonus::Describe(Description& d) {
    d.Field("day", day).Within(0, kLargestTableNumber);
    d.Field("rewards", rewards);
}

std::string RewardSprite(std::string_view type) {
    return std::string(LookOf(type).sprite);
}

std::string RewardSkeleton(std::string_view type) {
    return std::string(LookOf(type).skeleton);
}
