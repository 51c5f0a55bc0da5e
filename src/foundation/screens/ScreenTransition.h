#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/screens/SceneNames.h"

/// Placed on a button or a popup, it fades over to another scene.
class ScreenTransition final : public Component {
public:
    /// The screen that the last transition left.
    static inline std::string PrevScene;

    std::string Scene = "<Insert scene name>";
    ::Color Color = kBlack;

    /// Covers the screen at once, and uncovers the new scene quickly.
    void PerformTransition();
    /// Does nothing while the screen is already being covered for another scene.
    void PerformTransition(float fadeOutDuration, float fadeInDuration);

    void Describe(Description& d) override;
};
