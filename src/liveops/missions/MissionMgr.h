#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singletons/MonoSingleton.h"
#include "liveops/rewards/Reward.h"

/// One of the three standing missions. Its key in the record begins with `prefix`.
struct MissionKind {
    std::string_view prefix;
    int goal;
    std::string_view box;
};

/// Collect stars, pop bubbles of one colour, use boosters. What a level adds is pending until the lobby's
/// panel has shown it and moves it into the record. The pending progress is kept on the device meanwhile, so
/// that a game that ends before the lobby does not lose it.
class MissionMgr final : public MonoSingleton<MissionMgr> {
public:
    /// In the order of the panel's rows.
    static constexpr std::array<MissionKind, 3> kKinds{{{"First_", 20, RewardType::kBox1},
                                                        {"Second_", 1500, RewardType::kBox2},
                                                        {"Third_", 200, RewardType::kBox3}}};
    static constexpr int kColorRow = 1;

    /// The pending progress, by key.
    std::map<std::string, int> change_mission_infos;
    /// The boxes that are earned and not yet opened.
    std::vector<std::string> RewardList;

    /// Nothing for a key of no known kind.
    static std::optional<int> RowOf(std::string_view key);
    /// The colour's name in the key of a colour mission.
    static std::string_view ColorOf(std::string_view key);

    void InitMission();
    /// The prefix and a colour that no mission has at present.
    static std::string MakeRandomTargetColorBubbleType(std::string_view prefix);

    /// Feeds all three from the running level, with the stars that it had not earned before. Special stages
    /// count for nothing.
    void OnLevelWon(int newStars);
    void SetStarMissionChange(int starCount);
    void SetColorBubbleMissionChange();
    void SetItemMissionChange();

    bool CheckMissionChange() const;
    int GetChangeCount(const std::string& key) const;
    /// Whether the pending progress completes that mission.
    bool IsCompleted(const std::string& key) const;
    /// Moves the pending progress into the record. A completed mission starts again, the colour one with
    /// another colour.
    void SetMissionCount();

    void AddReward(std::string box) { RewardList.push_back(std::move(box)); }
    void ClearRewardList() { RewardList.clear(); }
    void OpenRewardPopup();

private:
    void AddChange(int row, int amount);
    /// Written in the step that changes it, whose save holds the record that goes with it.
    void StorePending() const;
    void LoadPending();
};
