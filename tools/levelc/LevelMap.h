#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "levelc/MapCell.h"

/// The text maps in which levels are designed; docs/levels.md gives the format.
namespace LevelMap {

/// A mistake in a map. From Compile, the message starts with the file and the line.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    /// What errors call the map.
    std::string fileName = "map";
    int number = 0;
    /// A shipped level must state its shots, stars and goals; a sketch may be nothing but its rows.
    bool isShipped = false;
};

/// The text of the level file for a map.
std::string Compile(std::string_view map, const Options& options = {});

/// What a map puts on the board, as Compile reads it.
struct Board {
    /// Row by row, from the top.
    std::vector<MapCell> cells;
    /// The colours that its random cells take.
    std::vector<ColorBubbleType> colors;
};

/// Throws an Error wherever Compile would.
Board Read(std::string_view map, const Options& options = {});

}  // namespace LevelMap
