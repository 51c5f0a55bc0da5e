#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// The interface elements that take touches at a point of the view, the frontmost first.
std::vector<SceneObject*> ElementsAt(Vec2 viewPoint);
/// The frontmost of them; null when there is none, or when it lies in a group that does not answer.
SceneObject* ElementAt(Vec2 viewPoint);

Vec2 ViewToLocal(const SceneObject& object, Vec2 viewPoint);
Vec2 LocalToView(const SceneObject& object, Vec2 localPoint);
