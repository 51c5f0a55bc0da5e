#pragma once

#include "engine/scene/Component.h"

/// Keeps a panel that fills the canvas clear of a cut-out at the top of the screen.
class WqSafeAreaUI final : public Component {
public:
    /// The screen pixels cut off at the top; 0 until a panel has found a cut-out.
    static inline float cutoutLocalSize = 0;

    /// Forgets the size in world units, which depends on the camera.
    static void Init() { _cutoutWorldSize = 0; }
    static float cutoutWorldSize();

private:
    void OnStart() override;

    static inline float _cutoutWorldSize = 0;
};
