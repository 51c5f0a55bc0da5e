#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class Skeleton;

/// The box that bursts open inside the reward popup. Every grade of box opens alike.
class GiftBoxPopup final : public Component {
public:
    void SetGrade(std::string_view boxType, bool isPlay, Action onComplete = {});
    void Play(Action onComplete = {});

    void Describe(Description& d) override;

private:
    Ref<Skeleton> spine;
};
