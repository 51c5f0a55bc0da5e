#pragma once

#include <string>

#include "engine/data/Data.h"

/// Reads the template at `path` (without its ending), with every "use" of another template written out.
Document LoadWithPieces(const std::string& path);
