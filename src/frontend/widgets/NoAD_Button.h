#pragma once

#include "engine/scene/Component.h"

class Popup;

/// Offers to remove the adverts. It shows over popups, to players who still see adverts.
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
};
