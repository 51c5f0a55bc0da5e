#pragma once

#include <string>

/// The running board as the rows of a text map (docs/levels.md), down to the ground and joined by " | ". A
/// web or a leaf whose creature has left it is written as a plain one, and a cracked shield as "d'".
std::string BoardText();

namespace Corvalis {
class TurnModel;
}

/// The same for a board of the turn model.
std::string BoardText(const Corvalis::TurnModel& model);
