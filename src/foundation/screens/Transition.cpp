/*
 * Builds a canvas that outlives the scene change, fades a sheet in over everything, loads the
 * scene beneath it and fades the sheet out. The static `running_` refers to the current run. Its
 * `hasLoaded_` splits that run in two: while covering, new calls are dropped; while uncovering, a
 * new call replaces it.
 */
#include "foundation/screens/Transition.h"

#include "engine/core/Clock.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scenes.h"
#include "foundation/events/QelEventManager.h"

namespace {
constexpr int kOverEverything = 30000;
}

void Transition::LoadLevel(std::string level, float duration, Color fadeColor) {
    LoadLevel(std::move(level), duration / 2, duration / 2, fadeColor);
}

void Transition::LoadLevel(std::string level, float fadeOutduration, float fadeInduration, Color fadeColor) {
    if (IsCovering()) return;
    // Here the old run has already loaded its scene, so destroying its canvas cuts short no more
    // than its fade-in.
    if (running_) running_->canvasObject->Destroy();

    SceneObject& canvas = SceneObject::Create("TransitionCanvas");
    canvas.KeepAcrossScenes();
    canvas.AddComponent<Canvas>().sortingOrder = kOverEverything;
    SceneObject& sheet = SceneObject::Create("Overlay", &canvas);
    sheet.SetAnchors(Vec2{0}, Vec2{1});

    running_ = &SceneObject::Create("Transition", &canvas).AddComponent<Transition>();
    running_->canvasObject = &canvas;
    running_->overlay = &sheet.AddComponent<Image>();
    running_->overlay->color = fadeColor.WithAlpha(0);
    running_->StartRoutine(running_->Run(std::move(level), fadeOutduration, fadeInduration));
}

Routine Transition::Run(std::string level, float fadeOutduration, float fadeInduration) {
    co_await Fade(0, 1, fadeOutduration);
    Scenes::Load(level);
    // The flag waits a frame, so calls made in the frame of the load are still dropped.
    co_await NextFrame();
    hasLoaded_ = true;
    co_await Fade(1, 0, fadeInduration);
    canvasObject->Destroy();
    QelEventManager::dispatchEvent(EventId::kScreenTransitionComplete);
}

Routine Transition::Fade(float from, float to, float duration) {
    // Time starts at one frame's delta. With frames of 0.25 s, `Fade(0, 1, 1)` shows 0.25, 0.5 and
    // 0.75, and the line after the loop sets 1. A duration of 0 skips the loop and shows the end
    // value for one frame.
    for (float elapsed = Clock::Delta(); elapsed < duration; elapsed += Clock::Delta()) {
        overlay->color.a = Lerp(from, to, elapsed / duration);
        co_await NextFrame();
    }
    overlay->color.a = to;
    co_await NextFrame();
}
