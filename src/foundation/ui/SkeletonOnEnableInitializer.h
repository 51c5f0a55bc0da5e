#pragma once

#include "engine/scene/Component.h"

/// Starts its object's skeleton afresh each time the object is shown.
class SkeletonOnEnableInitializer final : public Component {
private:
    void OnEnable() override;
};
