#pragma once

#include <functional>
#include <vector>

#include "balance/Campaign.h"
#include "balance/Measurements.h"

/// A map, and the games that it has had so far.
struct TrialOrder {
    CampaignMap map;
    Measurement measurement;
};

/// Lets the player play each map until it has had `seeds` games, in up to `processes` processes at once.
/// `onMeasured` hears of each map as it is done. False when a fault in the game stopped any of them.
bool RunTrials(const std::vector<TrialOrder>& orders, int seeds, int processes, Player player,
               const std::function<void(const Measurement&)>& onMeasured);
