/*
 * Loads scenes one after another behind an overlay that outlives the change of scene. LoadScene
 * starts one routine, which fades the overlay in, loads and activates the scenes in order, sends
 * kScreenTransition, waits until no scene is loading, fades out and destroys the overlay. Through
 * loading_ a later call can tell that this routine is still at work.
 */
#include "foundation/screens/SceneLoaderMgr.h"

#include "engine/core/Clock.h"
#include "engine/data/Description.h"
#include "engine/data/Template.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/OpacityGroup.h"
#include "engine/scene/Scenes.h"
#include "foundation/events/QelEventManager.h"

REGISTER_COMPONENT(SceneLoaderMgr);

namespace {
constexpr float kFadeSeconds = 0.5f;
}

void SceneLoaderMgr::Describe(Description& d) {
    d.Field("sceneLoaderCanvasGroup", sceneLoaderCanvasGroup);
    d.Field("progressBar", progressBar);
}

Ref<SceneLoaderMgr> SceneLoaderMgr::Get() {
    if (!Inst) Template("Prefabs/SceneLoader").Instantiate();
    // Inst is set by OnCreate of the new overlay, not by this method.
    return Inst;
}

void SceneLoaderMgr::OnCreate() {
    Inst = this;
    sceneLoaderCanvasGroup->alpha = 0;
    Object().KeepAcrossScenes();
    Qel::Log("Create : " + Name());
}

void SceneLoaderMgr::LoadScene(std::string_view sceneName) {
    LoadScene(std::vector{std::string(sceneName)});
}

void SceneLoaderMgr::LoadScene(std::vector<std::string> sceneNames) {
    if (loading_.IsRunning()) return;
    Object().SetActive(true);
    loading_ = StartRoutine(Load(std::move(sceneNames)));
}

Routine SceneLoaderMgr::Load(std::vector<std::string> sceneNames) {
    progressBar->fillAmount = 0;
    co_await Fade(true);

    for (size_t i = 0; i < sceneNames.size(); ++i) {
        const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneNames[i], i > 0);
        Qel::Log("LoadStart " + load->name);
        // Held back so that the scene cannot take over before the loop below has seen it reach
        // kReady.
        load->allowActivation = false;
        while (load->progress < SceneLoad::kReady) {
            Qel::LogFormat("op.progress {}", load->progress);
            co_await NextFrame();
            progressBar->fillAmount = Clamp01(static_cast<float>(i) + load->progress / SceneLoad::kReady);
        }
        Qel::LogFormat("progressBar.fillAmount {}", progressBar->fillAmount);
        load->allowActivation = true;
    }
    QelEventManager::dispatchEvent(EventId::kScreenTransition, ZEvent(this));

    co_await Until([] { return !Scenes::IsLoading(); });
    co_await Fade(false);
    Object().Destroy();
}

Routine SceneLoaderMgr::Fade(bool isFadeIn) {
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        // Unscaled time lets the fade run while game time is stopped. A frame of 0.1 seconds adds
        // 0.2, and the clamp makes the last alpha exactly 1 or 0.
        progress = Clamp01(progress + Clock::UnscaledDelta() / kFadeSeconds);
        sceneLoaderCanvasGroup->alpha = isFadeIn ? progress : 1 - progress;
    }
}
