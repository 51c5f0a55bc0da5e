#pragma once

#include <chrono>

/// The local notifications that call the player back for a reward.
namespace Reminders {

void OfDailyBonus(std::chrono::minutes after);
void OfFreeSpin(std::chrono::minutes after);

}  // namespace Reminders
