#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Handlers that let a template hook sounds to its events.
class PlaySound final : public Component {
public:
    /// Played each time the object appears, if there is one.
    std::string soundOnEnable;

    void Play(std::string_view soundName);
    void PopupOpenSFX();
    void PopupCloseSFX();
    void BtnSFX();

    void Describe(Description& d) override;

private:
    void OnEnable() override;
};
