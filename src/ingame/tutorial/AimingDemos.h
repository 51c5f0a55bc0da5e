#pragma once

#include "engine/input/Pointer.h"
#include "foundation/screens/Popup.h"

namespace Corvalis {

/// Shows how to aim: the shooter follows a moving finger until the player touches the screen.
class AimingDemoPopup : public Popup {
public:
    /// Its words have not come up yet, and a tap does not count.
    bool IsIntroducing() const { return isIntroducing_; }
    void OnBackgroundPressed();

    bool AllowsNoAdButton() const override { return false; }
    void Describe(Description& d) override;

protected:
    explicit AimingDemoPopup(const char* term) : term_(term) {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine Introduce();

    const char* term_;
    Ref<SceneObject> fingerTip;
    /// Asks for the tap, once the words are gone.
    Ref<SceneObject> prompt_;
    bool isIntroducing_ = true;
};

class TutorialSwipePopup final : public AimingDemoPopup {
public:
    TutorialSwipePopup() : AimingDemoPopup("TutorialDesc1Stage") {}
};

/// The background of a demonstration, beside its button. The touch that ends the demonstration ends it as it
/// lands, and goes on to aim: the popup is gone before the shooter looks at the press, later in the frame. So
/// the player's first gesture is already a shot.
class AimingDemoBackground final : public Component, public PointerDownHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void Describe(Description&) override {}
};

/// The finger aims at a wall.
class TutorialReflectPopup final : public AimingDemoPopup {
public:
    TutorialReflectPopup() : AimingDemoPopup("TutorialDesc2Stage") {}
};

}  // namespace Corvalis
