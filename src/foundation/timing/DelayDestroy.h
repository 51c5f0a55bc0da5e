#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

/// Destroys its object a fixed time after it is enabled. A pooled object is only deactivated.
class DelayDestroy final : public Component {
public:
    Action onPreDestroy;
    float delayTime = 3;
    bool isPool = false;

    static DelayDestroy& AddDelayDestroy(SceneObject& object, float fSec);
    /// With `checkHave`, an object that already has a delay of its own keeps it.
    static DelayDestroy& AddDelayDestroyEffect(SceneObject& object, float fSec, bool checkHave);
    static void DisableDelayDestroy(SceneObject& object);
    /// Starts the wait again, with a new length.
    void ResetDelayTime(float value);

    void Describe(Description& d) override;

private:
    void OnEnable() override { StartWait(); }
    void OnDestroy() override;
    void StartWait();
    void CancelWait();
    void EndWait();

    bool isDontUse = false;
};
