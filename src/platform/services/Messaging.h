#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

/// Push messages from the game's operator. Every answer arrives on the main thread, in a later frame.
class Messaging {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

    struct Task {
        enum class State { Running, Completed, Canceled, Failed };
        struct Error {
            /// Empty when the error is not the service's own.
            std::string code;
            std::string text;
        };
        State state = State::Running;
        std::vector<Error> errors{};
    };
    using TaskHandler = std::function<void(const Task&)>;

    struct Message {
        std::string title, body, channelId, from, link;
        std::map<std::string, std::string> data;
    };

    virtual ~Messaging() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> onStatus) = 0;
    virtual void Subscribe(const std::string& topic, TaskHandler onDone) = 0;
    virtual void RequestPermission(TaskHandler onDone) = 0;

    Signal<const Message&> messageReceived;
    Signal<const std::string&> tokenReceived;
};
