#pragma once

#include <string>
#include <vector>

#include "engine/core/Clock.h"

class Description;

enum class EVENT_TYPE {
    ET_NONE,
    ET_ATTENDANCE,
    ET_LOBBY_ROULETTE,
    ET_START_AD,
    ET_COLLECT_ITEM,
    ET_GAME_AD,
    ET_PREPASS,
    ET_STARTPACKAGE,
    ET_PIGGYBANK,
    ET_REWARDEDAD,
};

/// One entry of the live-ops schedule. Its times are on the clock of UserInfo::Now.
struct SrvEvent {
    bool weekly = false;
    /// Each run of a weekly event, as the digits of its days from Monday = 0: "456" is Friday to Sunday.
    std::vector<std::string> day_of_week;
    /// The name of an EVENT_TYPE.
    std::string name;
    /// The dates of an event that is not weekly.
    std::string start;
    std::string until;
    /// The lowest `next_level` at which it is offered.
    int level = 0;

    /// The window of the run that today belongs to. With no such run, or dates that cannot be read, the start
    /// lies a week ahead and the end a week back.
    DateTime Start() const;
    DateTime Until() const;

    bool isActivated() const;
    bool isActivatedCheckLevel() const;

    void Describe(Description& d);
};
