#pragma once

/// The coins that wins put by, until the player opens the bank.
namespace Corvalis::PiggyBank {

inline constexpr int kCapacity = 1000;
inline constexpr int kCoinsPerStar = 20;

int Coins();
bool IsFull();
/// Adds a win's coins, as far as they fit, and saves.
void Credit(int stars);

}  // namespace Corvalis::PiggyBank
