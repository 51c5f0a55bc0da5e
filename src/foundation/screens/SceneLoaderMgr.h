#pragma once

#include <string>
#include <vector>

#include "foundation/singletons/MonoSingleton.h"

class Image;
class OpacityGroup;

/// An overlay with a progress bar that covers the loading of scenes, and removes itself afterwards.
class SceneLoaderMgr final : public MonoSingleton<SceneLoaderMgr> {
public:
    static inline Ref<SceneLoaderMgr> Inst;

    Ref<OpacityGroup> sceneLoaderCanvasGroup;
    Ref<Image> progressBar;

    /// Makes the overlay when there is none.
    static Ref<SceneLoaderMgr> Get();

    void LoadScene(std::string_view sceneName);
    /// The first scene replaces the running one, and the others join it. Ignored while a load is under way.
    void LoadScene(std::vector<std::string> sceneNames);

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    Routine Load(std::vector<std::string> sceneNames);
    Routine Fade(bool isFadeIn);

    RoutineHandle loading_;
};
