#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The gift boxes that the player has earned and not yet opened. They are kept on the device from the step
/// that earns them until the step in which their popup grants what they hold, so that a game that ends over
/// the popups before them still opens them the next time the lobby is entered.
namespace OwedBoxes {

/// Nothing is saved here: the step that earns the box saves.
void Add(std::string_view boxType);
/// Takes off one box of that type, if one is owed.
void Remove(std::string_view boxType);
/// In the order in which they were earned.
std::vector<std::string> All();
bool Any();

}  // namespace OwedBoxes
