#pragma once

#include <string>
#include <string_view>
#include <vector>

class Description;

/// The kinds of reward that grant something, and the gift boxes that hold them.
namespace RewardType {

inline constexpr const char* kGold = "Gold";
inline constexpr const char* kBomb = "Bomb";
inline constexpr const char* kNukeBomb = "NukeBomb";
inline constexpr const char* kHorizontalBomb = "HorizontalBomb";
inline constexpr const char* kFireBall = "FireBall";
inline constexpr const char* kUndo = "Undo";
inline constexpr const char* kFlashJolt = "FlashJolt";
inline constexpr const char* kRainbowJolt = "RainbowJolt";

inline constexpr const char* kBox1 = "box1";
inline constexpr const char* kBox2 = "box2";
inline constexpr const char* kBox3 = "box3";
inline constexpr const char* kBox4 = "box4";

}  // namespace RewardType

/// One line of a prize.
struct Reward {
    std::string type;
    int amount = 0;

    bool IsBox() const { return type.find("box") != std::string::npos; }
    bool operator==(const Reward&) const = default;
    void Describe(Description& d);
};

/// What one day of attendance pays.
struct DailyBonus {
    int day = 0;
    std::vector<Reward> rewards;

    void Describe(Description& d);
};

/// The name of the picture of a kind of reward or a gift box; empty for any other type.
std::string RewardSprite(std::string_view type);
/// The skeleton of those that move; empty for the others.
std::string RewardSkeleton(std::string_view type);
