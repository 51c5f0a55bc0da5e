#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "board/levels/LevelInfo.h"
#include "engine/data/Data.h"

namespace Corvalis {

/// The level file: JSON in which every object names its class under "$type", and every list keeps its
/// elements under "$values".
namespace LevelJson {

inline constexpr int kMinColumns = 2;
inline constexpr int kMaxColumns = 32;
inline constexpr int kMaxRows = 500;
inline constexpr int kMaxShots = 9999;

/// Throws a DataError, naming `fileName` and the place, for a text that is not a playable level. A level
/// whose `NumBubbles` is 0 plays with the shots that the level table gives its `Number`, which `tableShots`
/// tells (0 for none).
LevelInfo Read(const std::string& fileName, std::string_view text,
               const std::function<int(int)>& tableShots = {});
std::string Write(const LevelInfo& level, bool indented = true);

/// A tile record's fields, with its class name under "kind".
Json Fields(const TileInfo& tile);

}  // namespace LevelJson

}  // namespace Corvalis
