#pragma once

#include "engine/scene/Component.h"

namespace Corvalis {

/// Keeps its object at another's position.
class Follow final : public Component {
public:
    Ref<SceneObject> target;
    Vec2 offset{0};

    void Describe(Description& d) override;

private:
    void OnLateUpdate() override;
};

}  // namespace Corvalis
