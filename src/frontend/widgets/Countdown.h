#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class Label;

/// The moment that lies `wait` after a stored date; nothing when the text is empty or no date.
std::optional<DateTime> DateAfter(std::string_view storedDate, std::chrono::seconds wait);

/// Makes a label show the time left until a moment on the clock of UserInfo::Now.
class Countdown final : public Component {
public:
    /// Replaces the label's earlier countdown. `onEnd` runs at the first tick after the moment has passed,
    /// unless the label has gone by then.
    static void Run(Label& label, DateTime target, Action onEnd = {});
    static void Stop(Label& label);

private:
    void OnCreate() override;
    void Tick();
    void Show();

    Ref<Label> label_;
    std::optional<DateTime> target_;
    Action onEnd_;
};
