#pragma once

#include "engine/scene/SceneObject.h"

/// The tree of the scene's objects, in which one can be selected.
class HierarchyView {
public:
    Ref<SceneObject> selection;

    void Draw();

private:
    void DrawNode(SceneObject& object);
};
