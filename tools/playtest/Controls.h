#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Something in the scene that takes clicks.
struct Control {
    /// Its handler's name, or its object's where it has no handler or shares it with another within reach.
    std::string name;
    std::string handler;
    Ref<SceneObject> object;
    /// A screen point at which a touch reaches it.
    std::optional<Vec2> point;
    /// Without such a point, why not: "is hidden", "is covered by Panel".
    std::string obstacle;
};

/// The controls that a touch can reach now, in the order of the hierarchy.
std::vector<Control> ReachableControls();
/// The reachable control that goes by that name, or has that handler or object name. Throws a PlaytestError
/// that says why when there is none.
Control FindControl(std::string_view name);
