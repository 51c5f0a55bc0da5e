#include "balance/Tuning.h"

#include <algorithm>
#include <cmath>

#include "board/levels/LevelInfo.h"

namespace {

constexpr int kLastEasyLevel = 20;
constexpr int kLastLevel = 240;
constexpr double kLateWinRate = 0.5;

/// What is added to the trend, by the last digit of the level's number.
constexpr std::array kRhythm{-0.17, 0.12, 0.05, 0.03, 0.0, -0.1, 0.1, 0.03, 0.0, 0.0};
/// How far below the trend a level is hard, and very hard.
constexpr double kHard = 0.06, kVeryHard = 0.13;

/// A beginner wastes shots that the bot does not: level 1 has this share to spare, and later ones ever less.
constexpr double kFirstSpareShare = 0.5;
constexpr int kLastLevelWithSpares = 60;
constexpr int kFewestShots = 15;

/// The special stages follow the stretch of the curve that starts here, this many levels at a step.
constexpr int kFirstSpecialStagePlace = 30;
constexpr int kLevelsPerSpecialStage = 7;

/// One star is for any win, even a far clumsier one than the bot's worst.
constexpr double kOneStarShareOfWorst = 0.3;
/// The shares of the bot's wins that stay below two and three stars.
constexpr double kBelowTwoStars = 0.2, kBelowThreeStars = 0.75;
constexpr int kStarStep = 100;

int PlaceOnCurve(int level) {
    const int stage = level - Corvalis::LevelInfo::kFirstSpecialStage;
    return stage < 0 ? level : kFirstSpecialStagePlace + stage * kLevelsPerSpecialStage;
}

/// The count of shots whose win rate is nearest to the wanted one.
std::optional<int> ShotsFor(const Measurement& measurement) {
    const double wanted = WantedWinRate(measurement.level);
    const auto missOf = [&](int shots) { return std::abs(measurement.WinRate(shots) - wanted); };
    std::optional<int> best;
    for (const uint64_t seed : measurement.WinningSeeds(std::numeric_limits<int>::max())) {
        const int shots = measurement.trials[seed - 1].shotsNeeded;
        if (!best || missOf(shots) <= missOf(*best)) best = shots;
    }
    return best;
}

int WithSpares(int shots, int level) {
    const double share =
        kFirstSpareShare * std::max(1 - double(PlaceOnCurve(level)) / kLastLevelWithSpares, 0.0);
    return std::max(shots + static_cast<int>(std::lround(shots * share)), kFewestShots);
}

std::array<int, 3> StarsFor(const Measurement& measurement, int shots) {
    std::vector<int> scores;
    for (const Trial& trial : measurement.trials) {
        if (trial.WinsWith(shots)) scores.push_back(trial.ScoreWith(shots));
    }
    std::ranges::sort(scores);
    const auto above = [&](double share) { return scores[static_cast<size_t>(share * std::ssize(scores))]; };
    const auto rounded = [](double score) {
        return std::max(static_cast<int>(score / kStarStep), 1) * kStarStep;
    };

    // A win on the last shot gets nothing for shots left over, however many the bot had.
    int worst = scores.front();
    for (const Trial& trial : measurement.trials) {
        if (trial.WinsWith(shots)) worst = std::min(worst, trial.score);
    }
    const int one = rounded(worst * kOneStarShareOfWorst);
    const int three = std::max(rounded(above(kBelowThreeStars)), one + 2 * kStarStep);
    const int two = rounded(std::min(above(kBelowTwoStars), (one + 2 * three) / 3));
    return {one, std::clamp(two, one + kStarStep, three - kStarStep), three};
}

}  // namespace

double WinRateTrend(int level) {
    const double progress = double(PlaceOnCurve(level) - kLastEasyLevel) / (kLastLevel - kLastEasyLevel);
    // It falls quickly at first, and levels out.
    return std::lerp(kLateWinRate, 1.0, std::pow(1 - std::clamp(progress, 0.0, 1.0), 1.3));
}

double WantedWinRate(int level) {
    if (level <= kLastEasyLevel) return 1;
    return std::min(WinRateTrend(level) + kRhythm[level % kRhythm.size()], 1.0);
}

std::optional<Allowance> Tune(const Measurement& measurement) {
    const std::optional<int> needed = ShotsFor(measurement);
    if (!needed) return std::nullopt;
    const int shots = WithSpares(*needed, measurement.level);
    return Allowance{shots, StarsFor(measurement, shots)};
}

int DifficultyOf(int level, double winRate) {
    const double shortfall = WinRateTrend(level) - winRate;
    return shortfall >= kVeryHard ? 2 : shortfall >= kHard ? 1 : 0;
}
