#include "balance/Tuning.h"

#include <algorithm>
#include <cmath>

#include "board/levels/LevelInfo.h"

namespace {

constexpr int kLastEasyLevel = 20;
constexpr int kLastLevel = 240;
/// Short of every game, so that one freak does not decide the shots.
constexpr double kBestWinRate = 0.96;
constexpr double kLateWinRate = 0.5;

/// What is added to the trend, by the last digit of the level's number.
constexpr std::array kRhythm{-0.17, 0.12, 0.05, 0.03, 0.0, -0.1, 0.1, 0.03, 0.0, 0.0};
/// How far below the trend a level is hard, and very hard.
constexpr double kHard = 0.06, kVeryHard = 0.13;

/// A novice should win at least nine games in ten of the first levels, with a little to spare for the games
/// that were not measured; after them its share falls gently, to this at the last level that it measures.
constexpr double kNoviceEasyWinRate = 0.93;
constexpr double kNoviceLateWinRate = 0.45;
constexpr int kLastNoviceLevel = 80;
/// On the levels that teach aiming, bouncing and swapping a person is still finding the controls, which the
/// novice never has to: there it wins every game that it played.
constexpr int kLastTeachingLevel = 3;

/// Where the novice has not played, a beginner is taken to waste shots that the bot does not: this many times
/// what the bot usually needs, and later ones ever less.
constexpr double kFirstGenerosity = 2;
constexpr int kLastGenerousLevel = 80;
constexpr int kFewestShots = 15;

/// The special stages follow the stretch of the curve that starts here, this many levels at a step. Each loss
/// there costs a life, so they stay on the easy part of it, and have no harder turns.
constexpr int kFirstSpecialStagePlace = 20;
constexpr int kLevelsPerSpecialStage = 4;

/// One star is for any win, even a far clumsier one than the bot's worst.
constexpr double kOneStarShareOfWorst = 0.3;
/// The shares of the bot's wins that stay below two and three stars.
constexpr double kBelowTwoStars = 0.2, kBelowThreeStars = 0.75;
constexpr int kStarStep = 100;

/// The count of shots whose win rate is nearest to the wanted one.
int ShotsForBot(const Measurement& measurement) {
    const double wanted = WantedWinRate(measurement.level);
    // The more generous of two that are as near.
    const auto missOf = [&](int shots) {
        return std::pair(std::lround(1000 * std::abs(measurement.WinRate(shots) - wanted)), -shots);
    };
    return std::ranges::min(measurement.ShotsNeeded(), {}, missOf);
}

/// The fewest shots with which the novice wins as often as it should, or all that it needed when it never
/// does.
int ShotsForNovice(const Measurement& novice) {
    const std::vector<int> needed = novice.ShotsNeeded();
    const double wanted = *NoviceWinRate(novice.level);
    const auto enough =
        std::ranges::find_if(needed, [&](int shots) { return novice.WinRate(shots) >= wanted; });
    return enough == needed.end() ? needed.back() : *enough;
}

int ShotsForBeginner(const Measurement& measurement) {
    const double progress = double(PlaceOnCurve(measurement.level)) / kLastGenerousLevel;
    if (progress >= 1) return 0;
    const std::vector<int> needed = measurement.ShotsNeeded();
    return static_cast<int>(needed[needed.size() / 2] * std::lerp(kFirstGenerosity, 1.0, progress));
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

int PlaceOnCurve(int level) {
    const int stage = level - Corvalis::LevelInfo::kFirstSpecialStage;
    return stage < 0 ? level : kFirstSpecialStagePlace + stage * kLevelsPerSpecialStage;
}

double WinRateTrend(int level) {
    const double progress = double(PlaceOnCurve(level) - kLastEasyLevel) / (kLastLevel - kLastEasyLevel);
    // It falls quickly at first, and levels out.
    return std::lerp(kLateWinRate, kBestWinRate, std::pow(1 - std::clamp(progress, 0.0, 1.0), 1.3));
}

double WantedWinRate(int level) {
    if (level <= kLastEasyLevel) return kBestWinRate;
    if (level >= Corvalis::LevelInfo::kFirstSpecialStage) return WinRateTrend(level);
    return std::min(WinRateTrend(level) + kRhythm[level % kRhythm.size()], kBestWinRate);
}

std::optional<double> NoviceWinRate(int level) {
    if (level > kLastNoviceLevel) return std::nullopt;
    if (level <= kLastTeachingLevel) return 1;
    const double progress = double(std::max(level - kLastEasyLevel, 0)) / (kLastNoviceLevel - kLastEasyLevel);
    return std::lerp(kNoviceEasyWinRate, kNoviceLateWinRate, progress);
}

std::optional<Allowance> Tune(const Measurement& bot, const Measurement& novice) {
    if (bot.ShotsNeeded().empty()) return std::nullopt;
    const bool isNoviceMeasured = NoviceWinRate(bot.level) && !novice.ShotsNeeded().empty();
    const int beginner = isNoviceMeasured ? ShotsForNovice(novice) : ShotsForBeginner(bot);
    const int shots = std::max({ShotsForBot(bot), beginner, kFewestShots});
    return Allowance{shots, StarsFor(bot, shots)};
}

int DifficultyOf(int level, double winRate) {
    const double shortfall = WinRateTrend(level) - winRate;
    return shortfall >= kVeryHard ? 2 : shortfall >= kHard ? 1 : 0;
}
