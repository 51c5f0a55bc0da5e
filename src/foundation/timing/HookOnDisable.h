#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

/// Runs an action, once, the next time it is disabled.
class HookOnDisable final : public Component {
public:
    Action onDisable;

private:
    void OnDisable() override {
        if (onDisable) std::exchange(onDisable, nullptr)();
    }
};
