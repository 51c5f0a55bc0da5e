#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;

namespace Corvalis {

/// Darkens the screen for a moment, and shakes it, when a bought booster goes off.
class BombDimmed final : public Component {
public:
    static inline Ref<BombDimmed> Inst;

    /// `shake` is in world units; 0 keeps the camera still. The overlay is opened on first use.
    static void Show(float shake, float shakeSec);

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void Dim();

    Ref<Image> dimmed;
    Tween fade_;
};

}  // namespace Corvalis
