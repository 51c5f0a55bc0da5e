#pragma once

#include <string>

#include "baker/sprites/Bitmap.h"

namespace baker {

/// The bytes of a four-channel QOI file. The pixels are stored as they are: still premultiplied.
std::string EncodeQoi(const Bitmap& bitmap);

}  // namespace baker
