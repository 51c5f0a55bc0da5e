#pragma once

#include <optional>

#include "balance/Campaign.h"
#include "balance/Measurements.h"

/// The level whose place on the curve a level takes: itself, or for a special stage one of levels 20 to 76.
int PlaceOnCurve(int level);
/// The share of its games that the bot should win around that level.
double WinRateTrend(int level);
/// The same for this very level: in every ten, the fifth is harder and the tenth harder still, and the one
/// after each is a rest. The special stages keep to the trend.
double WantedWinRate(int level);

/// The share of its games that the novice should win there; nothing where the novice does not set the shots.
std::optional<double> NoviceWinRate(int level);

/// The shots and stars that follow from the bot's games, and from the novice's where it has played; nothing
/// when the bot has won none.
std::optional<Allowance> Tune(const Measurement& bot, const Measurement& novice);

/// The level table's mark for a level that is won so often: 0, 1 for hard or 2 for very hard.
int DifficultyOf(int level, double winRate);
