/*
 * Holds the table of performance goals and judges a run's measurements against it. PrintGoals
 * looks up the figure and the reference of each goal by name, and Judge turns the pair into one
 * result, compares it with the limit and prints a row. Values stay in base units (seconds, bytes,
 * plain ratios) throughout, and a Unit scales them only for display.
 */
#include "Goals.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/Clock.h"

namespace {

// Show multiplies before it formats: 0.00123 seconds in kMilliseconds reads "1.23 ms". The format
// is a runtime value here, so fmt cannot check it at compile time, and a bad one throws when the
// row is printed.
struct Unit {
    const char* format;
    double perBaseUnit = 1;

    std::string Show(double value) const { return fmt::format(fmt::runtime(format), value * perBaseUnit); }
};
constexpr Unit kCount{"{:.0f}"}, kSpeed{"{:.0f}x"}, kTimes{"{:.2f}x"}, kFrames{"{:.2f} frames"};
constexpr Unit kPercent{"{:.2f}%", 100}, kMegabytes{"{:.1f} MB", 1e-6};
constexpr Unit kMilliseconds{"{:.2f} ms", 1e3}, kMicroseconds{"{:.2f} us", 1e6};

struct Reference {
    std::string figure;
    const char* name = "";
};
// Neither is measured by a benchmark: PrintGoals enters their figures itself. Both must stay above
// kGoals, which copies them while it is initialised.
const Reference kNone, kFrame{"frame", "a 60 Hz frame"};

// RatioAtMost divides the figure by the reference and ExcessAtMost subtracts the reference from
// it; the other two judge the figure alone.
enum class Test { AtMost, AtLeast, RatioAtMost, ExcessAtMost };

struct Goal {
    const char* title;
    std::string figure;
    // Shows the figure and the reference, while limitUnit shows the result and the limit. They
    // differ where, say, two times in milliseconds give a plain ratio.
    Unit unit;
    Reference reference;
    Test test;
    // In base units, before limitUnit scales it: 120e6 is shown as "120.0 MB", and 0.01 as
    // "1.00%".
    double limit;
    Unit limitUnit;
};

using enum Test;

// clang-format off
const std::vector<Goal> kGoals{
    {"Busiest level: times real speed", "BusiestLevelPlayed.speed", kSpeed, kNone, AtLeast, 100, kSpeed},
    {"  its worst frame", "BusiestLevelPlayed.worst_frame", kMilliseconds, kFrame, RatioAtMost, 0.25, kFrames},
    {"  stepping and drawing it", "BusiestLevelDrawn.game", kMilliseconds,
     {"BusiestLevelDrawn.bare", "bare SDL loop"}, RatioAtMost, 1.25, kTimes},
    {"  most draw calls", "BusiestLevelDrawn.draw_calls", kCount, kNone, AtMost, 30, kCount},
    {"  entering it", "BusiestLevelEntered.first", kMilliseconds, kFrame, RatioAtMost, 6, kFrames},
    {"  restarting it", "BusiestLevelEntered.again", kMilliseconds, kFrame, RatioAtMost, 6, kFrames},
    {"Launch to first frame", "Launch.game", kMilliseconds,
     {"Launch.bare", "bare SDL window"}, RatioAtMost, 2, kTimes},
    {"Peak memory", "Memory.peak", kMegabytes,
     {"Memory.bare", "bare SDL window"}, ExcessAtMost, 120e6, kMegabytes},
    {"Peak memory, every reply 200 MB", "HostileServer.hostile", kMegabytes,
     {"HostileServer.quiet", "no server"}, ExcessAtMost, 64e6, kMegabytes},
    {"Memory after 200 levels", "Memory.late", kMegabytes,
     {"Memory.early", "after 20"}, RatioAtMost, 1.05, kTimes},
    {"Minimised: share of a core", "Minimised.cpu", kPercent, kNone, AtMost, 0.01, kPercent},
    {"300 moving sprites", "MovingSprites.game", kMilliseconds,
     {"MovingSprites.bare", "bare SDL loop"}, RatioAtMost, 1.5, kTimes},
    {"Full board: times real speed", "FullBoardPlayed.speed", kSpeed, kNone, AtLeast, 50, kSpeed},
    {"Path with three bounces", "PathWithThreeBounces", kMicroseconds, kFrame, RatioAtMost, 0.01, kPercent},
    {"A shot in the turn model, busiest level", "TurnModelShot", kMicroseconds, kFrame, RatioAtMost, 0.01, kPercent},
    {"Island search, 420 bubbles", "IslandSearch/40", kMicroseconds,
     {"IslandSearch/4", "42 bubbles"}, RatioAtMost, 12, kTimes},
    {"Island search, 4200 bubbles", "IslandSearch/400", kMicroseconds,
     {"IslandSearch/40", "420 bubbles"}, RatioAtMost, 12, kTimes},
};
// clang-format on

constexpr const char* kRow = "{:<32}{:>11}  {:>11} {:<16}{:>12}  {:<16}{}\n";

/// Prints its row, and tells whether it is met.
bool Judge(const Goal& goal, double figure, double reference) {
    // With a 60 Hz frame as the reference, a ratio limit of 0.25 allows about 4.17 ms. The goals
    // with kNone use AtMost or AtLeast, so its zero is not a divisor.
    const double result = goal.test == RatioAtMost    ? figure / reference
                          : goal.test == ExcessAtMost ? figure - reference
                                                      : figure;
    // Reaching the limit exactly is enough. The unrounded result is compared, so a speed of 99.6
    // is printed as "100x" and still misses a goal of 100.
    const bool isMet = goal.test == AtLeast ? result >= goal.limit : result <= goal.limit;
    fmt::print(kRow, goal.title, goal.unit.Show(figure),
               goal.reference.figure.empty() ? "" : goal.unit.Show(reference), goal.reference.name,
               goal.limitUnit.Show(result),
               (goal.test == AtLeast ? ">= " : "<= ") + goal.limitUnit.Show(goal.limit),
               isMet ? "met" : "MISSED");
    return isMet;
}

}  // namespace

// Takes its own copy of the figures, because it adds two entries to it.
int PrintGoals(Figures figures) {
    figures[kFrame.figure] = Clock::kStep;
    figures[kNone.figure] = 0;
    fmt::print("\n");
    fmt::print(kRow, "", "Figure", "Reference", "", "Result", "Goal", "");
    int missed = 0;
    for (const Goal& goal : kGoals) {
        const auto figure = figures.find(goal.figure), reference = figures.find(goal.reference.figure);
        // A goal lacking either figure, as when only some benchmarks were run, is neither printed
        // nor counted as missed.
        if (figure == figures.end() || reference == figures.end()) continue;
        if (!Judge(goal, figure->second, reference->second)) ++missed;
    }
    return missed;
}
