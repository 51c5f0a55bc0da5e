#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// The interface elements that take touches at a point of the view, the frontmost first.
std::vector<SceneObject*> ElementsAt(Vec2 viewPoint);
/// The frontmost of them, or null.
SceneObject* ElementAt(Vec2 viewPoint);
