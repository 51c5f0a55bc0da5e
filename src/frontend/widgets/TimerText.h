#pragma once

#include <optional>

#include "backend/records/SrvEvent.h"
#include "engine/data/Event.h"
#include "engine/scene/Component.h"

class Label;

/// The countdown of a feature: to the next free spin, the next day's gift, or the end of a server event.
class TimerText final : public Component {
public:
    EVENT_TYPE etType = EVENT_TYPE::ET_NONE;
    /// Shown while the countdown runs.
    Ref<SceneObject> image;
    /// Optional: shown in its place the rest of the time.
    Ref<SceneObject> idleCaption;
    Ref<Label> timerText;
    bool isOnTimeHide = true;
    Event<> finished;

    /// Looks up what there is to wait for.
    void init();
    void SetTargetTime(DateTime targetTime);

    void Describe(Description& d) override;

private:
    void OnCreate() override { ShowCountdown(false); }
    void OnStart() override;

    std::optional<DateTime> FindTarget() const;
    void ShowCountdown(bool isShown);
};
