#pragma once

#include <string>
#include <vector>

#include "backend/tables/DataBase.h"

/// What the map and the level flow know of a level without opening its file.
struct LevelBasic {
    int lv = 0;
    /// The gift box for the first win; empty for none.
    std::string rewardBox;
    /// Above 0, the badge on the level's button.
    int difficulty = 0;
    /// Above 0, it replaces the level file's shots.
    int bubbleCount = -1;

    void Describe(Description& d) {
        d.Field("lv", lv).Within(0, kLargestTableNumber);
        d.Field("rewardBox", rewardBox);
        d.Field("difficulty", difficulty).Within(0, kLargestTableNumber);
        d.Field("bubbleCount", bubbleCount).Within(-1, kLargestTableNumber);
    }
};

struct LevelBasicInfo : dataBase {
    std::vector<LevelBasic> info;

    void Describe(Description& d) {
        dataBase::Describe(d);
        d.Field("info", info);
    }
};
