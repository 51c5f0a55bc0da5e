#pragma once

#include <span>
#include <vector>

#include "engine/core/Clock.h"
#include "liveops/TableMgr.h"
#include "liveops/rewards/Reward.h"

/// One rung of the ladder. A track's first reward is its gold, which may be 0; up to two boosters follow.
struct PremiumPassLevel {
    int level = 0;
    /// The bubbles to pop to rise to it from the level below.
    int count = 0;
    std::vector<Reward> pre_rewards;
    std::vector<Reward> free_rewards;

    void Describe(Description& d);
};

using PremiumPassInfo = RowTable<PremiumPassLevel>;

/// The season's ladder of rewards. Every player may claim its free track; the premium one needs the pass.
class PremiumPassMgr final : public TableMgr<PremiumPassMgr, PremiumPassLevel> {
public:
    static constexpr auto kTable = "PremiumPassInfo";

    /// The highest level stands in for one that the table lacks. Null without a table.
    const PremiumPassLevel* GetLevelInfo(int level);
    /// -1 without a table.
    int MaxLevel();

    /// Whether that level's reward has been claimed.
    static bool PassItemCheckActive(int level, bool isPremium);
    /// Whether that level's reward waits to be claimed.
    static bool PassItemGetButtonActive(int level, std::span<const Reward> rewards, bool isPremium);
    /// Whether a track has nothing to give at a level.
    static bool IsBlank(std::span<const Reward> rewards);
    /// Nothing is saved.
    static void MarkClaimed(int level, bool isPremium);

    /// From 1; 0 while no pass is scheduled.
    static int GetSeason();
    /// Whether the server has named the season's dates.
    static bool HasSeason();
    static DateTime GetEndDate();
    static int GetRemainDay();

    /// Counts the colour bubbles popped in the level that has just been won for the first time.
    void SetBubbleCount();
    /// Raises the level by one at most, and drops the surplus. Nothing is saved.
    void AddBubbles(int popped);
    /// Starts the ladder again when the record's season is over, and takes away that season's pass.
    void CheckSeasonEnd();

private:
    void Prepare(std::vector<PremiumPassLevel>& levels) override;
};
