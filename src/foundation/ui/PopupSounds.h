#pragma once

#include "engine/scene/Component.h"

/// Plays the usual sounds when the popup on its object opens and closes, whatever that popup's class.
class PopupSounds final : public Component {
private:
    void OnCreate() override;
};
