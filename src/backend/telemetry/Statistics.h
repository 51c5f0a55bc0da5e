#pragma once

#include <string>

#include "backend/server/Packets.h"

/// The usage counts of the game. Each goes to its cell of the month's sheet and, where it has one, to the
/// server's monthly counter.
namespace Statistics {

/// The value is the screen's column.
enum class Screen { Splash = 1, Title, Lobby, Level, SpecialStages };

/// "GatherInfo2024_3" in March 2024.
std::string SheetName();

/// Every entry; the first of this installation is counted apart as well.
void CountEntry(Screen screen);
/// A rewarded advert that was watched to its end, by its placement's counter. The advert for one life goes by
/// `InterstitialAd`.
void CountRewardedAdvert(ADD_COUNT_TYPE placement);
void CountInterstitial();
void CountFreeSpin();

}  // namespace Statistics
