#pragma once

#include <memory>
#include <string>

#include "engine/core/Signal.h"

/// A scene on its way in.
struct SceneLoad {
    /// The progress at which a load is ready, and waits for `allowActivation`.
    static constexpr float kReady = 0.9f;

    std::string name;
    /// Joins the running scene instead of replacing it.
    bool isAdditive = false;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// A scene is the template "Scenes/<name>". Scenes change at the end of a frame, never in the middle of one.
namespace Scenes {

/// Replaces the running scene at the end of this frame.
void Load(std::string name);
/// Reads the scene at the end of this frame, and brings it in at the end of a later one.
std::shared_ptr<SceneLoad> LoadAsync(std::string name, bool isAdditive = false);

/// The name of the running scene, or "" before the first.
const std::string& Current();
bool IsLoading();
/// Raised with a scene's name once its objects are created and enabled.
Signal<const std::string&>& Loaded();

/// The engine's step.
void FinishLoads();

}  // namespace Scenes
