#pragma once

#include <optional>
#include <vector>

/// How one level plays with the shots that its map gives.
struct CurvePoint {
    int level = 0;
    int shots = 0;
    /// The bot's.
    double winRate = 0;
    std::optional<double> noviceWinRate{};
};

/// Draws `docs/level-curve.svg`.
void WriteCurvePlot(const std::vector<CurvePoint>& points);
/// Marks the hard levels in both level tables, and leaves the rest of each row as it is.
void WriteDifficulties(const std::vector<CurvePoint>& points);
