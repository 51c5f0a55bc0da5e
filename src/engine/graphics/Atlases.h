#pragma once

#include <string_view>

#include "engine/graphics/Sprite.h"

/// The baked atlases. An atlas's list is read when one of its sprites is first named, and a page's pixels
/// only when it is drawn.
namespace Atlases {

/// Empty when there is no such atlas or sprite.
Sprite Find(std::string_view name);

}  // namespace Atlases
