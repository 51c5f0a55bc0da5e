#pragma once

#include "engine/scene/Component.h"

/// Hides whatever of its object's descendants lies outside its rectangle, from sight and from touches.
class Mask final : public Component {
private:
    void OnGather(Gathering& gathering) override;
};
