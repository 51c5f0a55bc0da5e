#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/levels/LevelInfo.h"

namespace Corvalis {

/// Finds and loads level files: downloaded content first, then the copy that comes with the game, which is
/// also played when the downloaded one is refused.
namespace FileUtils {

/// Null when there is no such level or its file is refused; `problem` then says why, naming the file and the
/// place.
std::shared_ptr<LevelInfo> LoadJsonLevel(int levelNum, std::string* problem = nullptr);
std::optional<std::string> LoadJsonTextLevel(int levelNum);
/// The shots that the level table gives a level, or 0. Special stages have a table of their own.
int TableShots(int levelNum);
/// Reads a level's text and draws its colour order. Throws a DataError when the text is refused.
std::shared_ptr<LevelInfo> parseJsonLevel(const std::string& fileName, std::string_view text,
                                          const std::function<int(int)>& tableShots = {});

/// The built-in copy alone.
std::optional<std::string> LoadLocalJsonTextAsset(int levelNum);
std::optional<std::string> LoadLocalJsonTextAsset(std::string_view level);
/// A level kept as a settings file under "Levels/"; null when there is none.
std::shared_ptr<LevelInfo> LoadLevel(int levelNum);

/// Whether there is a built-in level file at a path such as "JsnLevels/7".
bool FileExists(std::string_view path);

}  // namespace FileUtils

/// The order in which a level's random cells take its colours. It is drawn whenever a level is loaded, and
/// waits in the preferences until the board is built.
namespace ColorOrder {

bool IsStored();
void Store(const std::vector<ColorBubbleType>& colors);
/// Null when there is none, or when what is stored is not a level's colours (which is logged).
std::optional<std::vector<ColorBubbleType>> Read();
void Forget();

}  // namespace ColorOrder

}  // namespace Corvalis
