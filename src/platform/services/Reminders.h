#pragma once

#include <string>

#include "engine/core/Clock.h"

/// The device's scheduler of local notifications. What is scheduled outlives the game.
class Reminders {
public:
    struct Channel {
        std::string id, name, description;
        int importance = 0;
    };
    struct Reminder {
        std::string channel, title, text, largeIcon;
        /// On the device's own clock.
        DateTime fireTime;
    };

    virtual ~Reminders() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Schedule(const Reminder& reminder) = 0;
    virtual void CancelAll() = 0;
};
