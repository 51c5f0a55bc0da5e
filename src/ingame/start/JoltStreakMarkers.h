#pragma once

#include "engine/scene/Component.h"

namespace Corvalis {

/// The three steps of the jolt streak; the one that the player has reached moves.
class JoltStreakMarkers final : public Component {
public:
    void Refresh();
    static void ActivateJolt(SceneObject& marker, bool activate);

    void Describe(Description& d) override;

private:
    Ref<SceneObject> jolt1Root, jolt2Root, jolt3Root;
};

}  // namespace Corvalis
