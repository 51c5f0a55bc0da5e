#pragma once

#include <vector>

#include "liveops/wheels/WheelPopup.h"

class BubbleRoulettePie;

/// The wheel of extra bubbles, for a level that has run out of them. It spins by itself, and the level goes
/// on with what it wins.
class BubbleRoulettePopup final : public WheelPopup {
public:
    void OnSpinButtonPressed();
    /// The level waits for the prize, so there is no leaving without it: this only hurries the spin.
    void OnQuitButtonPressed() override { OnSpinButtonPressed(); }

    void Describe(Description& d) override;

private:
    void OnStart() override;
    void Pay(int count, Vec2 from);

    Ref<SceneObject> spinBtn;
    std::vector<Ref<BubbleRoulettePie>> pies;
    bool hasSpun_ = false;
};
