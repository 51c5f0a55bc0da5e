#pragma once

#include <string>

#include "engine/scene/Component.h"

class Image;

/// Covers the screen with a colour, changes the scene beneath it, and uncovers it.
class Transition final : public Component {
public:
    /// Half of `duration` for each fade.
    static void LoadLevel(std::string level, float duration, Color fadeColor);
    /// Ignored while an earlier call is still covering the screen; takes over from one that is uncovering it.
    static void LoadLevel(std::string level, float fadeOutduration, float fadeInduration, Color fadeColor);

    static bool IsIng() { return running_; }
    /// The scene has not changed yet.
    static bool IsCovering() { return running_ && !running_->hasLoaded_; }

private:
    Routine Run(std::string level, float fadeOutduration, float fadeInduration);
    Routine Fade(float from, float to, float duration);

    static inline Ref<Transition> running_;
    Ref<SceneObject> canvasObject;
    Ref<Image> overlay;
    bool hasLoaded_ = false;
};
