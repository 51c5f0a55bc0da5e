#pragma once

#include <string_view>

#include "engine/data/Data.h"
#include "engine/scene/SceneObject.h"

/// Reads the keys of a template's object that say where it sits.
Placement ReadPlacement(const Data& node);
bool IsPlacementKey(std::string_view key);
