/*
 * Clones a subtree in two passes. CopyTree first builds the whole copy, detached, and records each
 * source with its clone in the map; then Remap redirects the copied references. One pass would not
 * do, since a field may refer to an object that is cloned later.
 */
#include "engine/data/Clone.h"

#include "engine/data/Description.h"

namespace {

std::unique_ptr<SceneObject> CopyTree(const SceneObject& source, CloneMap& map) {
    auto clone = SceneObject::CreateDetached(source.Name());
    clone->SetPlacement(source.GetPlacement());
    clone->SetLayer(source.Layer());
    clone->SetActive(source.IsActive());
    map.Add(source, *clone);

    for (const auto& component : source.Components()) {
        Component& copy = clone->Attach(component->Factory());
        copy.SetEnabled(component->IsEnabled());
        // Copied references still point into the source tree until Clone remaps them.
        Description::Of(copy).CopyFrom(Description::Of(*component));
        map.Add(*component, copy);
    }
    for (const SceneObject* child : source.Children())
        SceneObject::AddToScene(CopyTree(*child, map), clone.get());
    return clone;
}

}  // namespace

SceneObject& Clone(const SceneObject& source, SceneObject* parent) {
    CloneMap map;
    std::unique_ptr<SceneObject> clone = CopyTree(source, map);
    for (Component* component : clone->GetComponentsInChildren<Component>(true)) {
        Description::Of(*component).Remap(map);
    }
    return SceneObject::AddToScene(std::move(clone), parent);
}
