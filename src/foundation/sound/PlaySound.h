#pragma once

#include "engine/scene/Component.h"

/// Handlers that let a template hook sounds to its events.
class PlaySound final : public Component {
public:
    void Play(std::string_view soundName);
    void PopupOpenSFX();
    void PopupCloseSFX();
    void BtnSFX();

    void Describe(Description& d) override;
};
