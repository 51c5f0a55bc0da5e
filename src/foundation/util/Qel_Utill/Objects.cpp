#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/data/Description.h"
#include "foundation/timing/DelayedCall.h"
#include "foundation/util/Qel_Utill.h"

void Qel_Utill::Destroy(SceneObject& go, float delayTime) {
    const auto destroy = [&go] { go.Destroy(); };
    if (delayTime > 0) {
        DelayedCall::Get()->call(&go, delayTime, destroy);
    } else {
        DelayedCall::Get()->onFrameCountCall(&go, 1, destroy);
    }
}

void Qel_Utill::DestroyAllChild(SceneObject& go) {
    for (SceneObject* child : go.Children()) {
        if (child->IsActive()) Destroy(*child);
    }
}

void Qel_Utill::DestroyImmediateAllChild(SceneObject& go) {
    for (SceneObject* child : go.Children()) {
        if (child->IsActive()) child->Destroy();
    }
}

void Qel_Utill::SetActiveAllChild(SceneObject& go, bool isActive) {
    for (SceneObject* child : go.Children()) child->SetActive(isActive);
}

void Qel_Utill::CopyComponentValue(Component& source, Component& destination) {
    Description::Of(destination).CopyFrom(Description::Of(source));
}

Component& Qel_Utill::CopyComponent(Component& source, SceneObject& destination) {
    Component& copy = destination.Attach(source.Factory());
    CopyComponentValue(source, copy);
    destination.Awaken(copy);
    return copy;
}

std::vector<std::string_view> Qel_Utill::GetAllFields(Component* component) {
    if (!component) return {};
    const Description description = Description::Of(*component);
    std::vector<std::string_view> names;
    for (const auto& field : description.Fields()) names.push_back(field.name);
    return names;
}

void Qel_Utill::UnloadUnusedAssetsGC() {
    Log::Info("UnloadUnusedAssetsGC");
    // Textures that go unused unload by themselves; what is left is to give freed memory back to the system.
    malloc_trim(0);
}

void Qel_Utill::ApplicationQuit() {
    Application::Quit();
}
