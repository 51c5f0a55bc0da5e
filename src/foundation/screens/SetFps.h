#pragma once

#include "engine/scene/Component.h"

/// Sets the frame rate when its scene starts.
class SetFps final : public Component {
public:
    int Fps = 60;

    void Describe(Description& d) override;

private:
    void OnStart() override;
};
