#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class Popup;

/// Offers to remove the adverts. It shows over popups, to players who still see adverts: pinned to the corner
/// of the popup's panel, so that it is seen as part of the popup and covers nothing of the dimmed screen
/// beneath.
class NoAD_Button final : public Component {
public:
    /// That of the running scene, if it has one.
    static inline Ref<NoAD_Button> current;

    /// These act on `current`.
    static void Hide();
    static void MoveUnder(SceneObject& parent);

    /// Decides whether it shows over this popup, which may be null.
    void Set(const Popup* pop);
    void OnClickAD();

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    /// Back where the scene put it, which outlives any popup.
    void GoHome();
    void PinTo(SceneObject& panel);

    Ref<SceneObject> home_;
    Placement homePlacement_;
};
