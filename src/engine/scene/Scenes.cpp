/*
 * Keeps a queue of scene loads and moves the front one on by a single step in each FinishLoads
 * call: first a preload, then, in a later call, activation. Loads are activated in the order of
 * request, so one whose allowActivation is false holds up those behind it.
 */
#include "engine/scene/Scenes.h"

#include <deque>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/data/Template.h"
#include "engine/scene/World.h"

namespace {

struct State {
    std::string current;
    std::deque<std::shared_ptr<SceneLoad>> loads;
    Signal<const std::string&> loaded;
};
Global<State> state;

Template TemplateOf(const SceneLoad& load) {
    return Template("Scenes/" + load.name);
}

void Activate(const SceneLoad& load) {
    // Built first, so that a scene that cannot be loaded leaves the running one alone.
    std::unique_ptr<SceneObject> root = TemplateOf(load).Build();
    if (!load.isAdditive) {
        // Must come before AddToScene, or the new root would be among those to destroy.
        World::Get().DestroyScene();
        state->current = load.name;
    }
    SceneObject::AddToScene(std::move(root), nullptr);
    state->loaded.Invoke(load.name);
}

}  // namespace

void Scenes::Load(std::string name) {
    // Skips the preload step, so the first FinishLoads that finds this load at the front activates
    // it.
    LoadAsync(std::move(name))->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, bool isAdditive) {
    return state->loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), isAdditive}));
}

const std::string& Scenes::Current() {
    return state->current;
}

bool Scenes::IsLoading() {
    return !state->loads.empty();
}

Signal<const std::string&>& Scenes::Loaded() {
    return state->loaded;
}

void Scenes::FinishLoads() {
    if (state->loads.empty()) return;
    const std::shared_ptr<SceneLoad> load = state->loads.front();
    if (load->progress < SceneLoad::kReady) {
        Guarded([&] { TemplateOf(*load).Preload(); });
        load->progress = SceneLoad::kReady;
    } else if (load->allowActivation) {
        // Removed before activation, so that IsLoading no longer counts it when the Loaded
        // handlers run.
        state->loads.pop_front();
        Guarded([&] { Activate(*load); });
        load->progress = 1;
        load->isDone = true;
    }
}
