/*
 * Brings chosen campaign levels up to the wanted number of recorded games, derives shots and stars
 * from those games and prints a line for each level. Options go from main to Balance, which picks
 * the maps, has the games still due played, and then hands the stored games of both players to
 * Tune and Report. One run adds games for one player only, yet the result draws on both stores, so
 * the playing has to come before the tuning. Changing the maps and drawing the curve happen only
 * on request, in that order.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "balance/Curve.h"
#include "balance/Trials.h"
#include "balance/Tuning.h"
#include "platform/storage/Files.h"

namespace {

/// A share near nine in ten needs more games to tell than one near a half.
constexpr int kBotSeeds = 20, kNoviceSeeds = 50;

struct Options {
    std::vector<std::string> ranges;
    /// 0 for the player's own default.
    int seeds = 0;
    int processes = 3;
    bool again = false, writes = false, drawsCurve = false, novice = false;

    Player player() const { return novice ? Player::Novice : Player::Bot; }
    // A count that was asked for wins over the player's default: --novice alone gives 50 games,
    // and --novice with --seeds 80 gives 80.
    int Seeds() const { return seeds > 0 ? seeds : novice ? kNoviceSeeds : kBotSeeds; }
};

// The number of values that sscanf finds tells the two forms apart: "7" gives one and matches
// level 7 alone, "11-20" gives two and matches both ends and all between. A text without a leading
// number gives none and throws. A range that runs backwards, such as 20-11, matches nothing.
bool IsInRange(int level, const std::string& range) {
    int first = 0, last = 0;
    const int count = std::sscanf(range.c_str(), "%d-%d", &first, &last);
    if (count < 1) throw std::runtime_error("\"" + range + "\" is no level, or range such as 11-20");
    return level >= first && level <= (count == 1 ? first : last);
}

// Works on its own copy of the maps, so the caller's campaign stays whole. Without ranges every
// map is kept; otherwise one matching range is enough.
std::vector<CampaignMap> Chosen(std::vector<CampaignMap> maps, const std::vector<std::string>& ranges) {
    std::erase_if(maps, [&](const CampaignMap& map) {
        const auto holdsMap = [&](const std::string& range) { return IsInRange(map.number, range); };
        return !ranges.empty() && std::ranges::none_of(ranges, holdsMap);
    });
    if (maps.empty()) throw std::runtime_error("there is no such level");
    return maps;
}

// Orders games only for levels that have too few: with 20 wanted, a level with 12 trials is
// ordered and one with 20 is passed over. --again empties just the copy that goes into the order,
// so the stored games stay until a new measurement is stored over them.
bool MeasureWhatIsMissing(const std::vector<CampaignMap>& maps, Measurements& measurements,
                          const Options& options) {
    std::vector<TrialOrder> orders;
    for (const CampaignMap& map : maps) {
        Measurement measurement = measurements.Of(map.number);
        if (options.again) measurement.trials.clear();
        if (std::ssize(measurement.trials) < options.Seeds()) orders.push_back({map, measurement});
    }
    return RunTrials(orders, options.Seeds(), options.processes, options.player(),
                     [&](const Measurement& measurement) { measurements.Store(measurement); });
}

/// A share in percent, or a blank where there is none.
std::string Percent(std::optional<double> share) {
    // Both forms are six characters wide for shares up to 100%, which keeps the columns of the
    // report in line.
    return share ? fmt::format("{:5.0f}%", 100 * *share) : std::string(6, ' ');
}

void Report(const Measurement& measurement, const Measurement& novice,
            const std::optional<Allowance>& tuned) {
    const int level = measurement.level;
    // Must come before the list of needed shots is used: a level without a win has an empty list,
    // and front() on that is undefined.
    if (!tuned) return fmt::print("{:6}  never won in {} games\n", level, measurement.trials.size());
    const std::vector<int> needed = measurement.ShotsNeeded();
    const auto noviceWins = [&]() -> std::optional<double> {
        if (novice.trials.empty()) return std::nullopt;
        return novice.WinRate(tuned->shots);
    };
    // Lost games are those without an entry in needed: 20 trials with 17 entries print 3 lost. The
    // win rates are taken at the tuned shots, not at those that the map has now.
    fmt::print("{:6} {:5} {:4}   {:2} {:2} {:2}  {:5} {:4.0f}% {:5.0f}% {:5} {} {}  {}\n", level,
               measurement.trials.size(), measurement.trials.size() - needed.size(), needed.front(),
               needed[needed.size() / 2], needed.back(), tuned->shots,
               100 * measurement.WinRate(tuned->shots), 100 * WantedWinRate(level), novice.trials.size(),
               Percent(noviceWins()), Percent(NoviceWinRate(level)), fmt::join(tuned->stars, " "));
}

// Covers the whole campaign, not just the chosen levels, and reads it anew, since Balance changes
// its own copies of the maps. Levels without games of the bot get no point.
void WriteCurve(const Measurements& measurements, const Measurements& novice) {
    std::vector<CurvePoint> points;
    for (const CampaignMap& map : ReadCampaign()) {
        const Measurement& measurement = measurements.Of(map.number);
        const Measurement& noviceGames = novice.Of(map.number);
        const int shots = map.GetAllowance().shots;
        if (measurement.trials.empty()) continue;
        CurvePoint& point = points.emplace_back(CurvePoint{map.number, shots, measurement.WinRate(shots)});
        if (!noviceGames.trials.empty()) point.noviceWinRate = noviceGames.WinRate(shots);
    }
    WriteCurvePlot(points);
    WriteDifficulties(points);
}

bool Balance(const Options& options) {
    const std::vector<CampaignMap> campaign = ReadCampaign();
    std::vector<CampaignMap> maps = Chosen(campaign, options.ranges);
    Measurements measurements(campaign);
    Measurements novice(campaign, Player::Novice);
    bool isAllWell = MeasureWhatIsMissing(maps, options.novice ? novice : measurements, options);

    fmt::print(" level games lost    needed   shots  wins wanted novice  wins wanted  stars\n");
    for (CampaignMap& map : maps) {
        const std::optional<Allowance> tuned = Tune(measurements.Of(map.number), novice.Of(map.number));
        Report(measurements.Of(map.number), novice.Of(map.number), tuned);
        // A level that was never won makes the whole run fail, but the loop goes on to the
        // remaining levels.
        isAllWell = isAllWell && tuned;
        // A map that was edited while the bot played is left alone.
        if (!options.writes || !tuned || *tuned == map.GetAllowance() || Files::Read(map.file) != map.text)
            continue;
        // Comes after the comparison with the file, which needs the text as it was first read.
        map.SetAllowance(*tuned);
        Files::WriteAtomically(map.file, map.text);
    }
    // Has to follow the loop, so that the curve shows the shots that were just written.
    if (options.drawsCurve) WriteCurve(measurements, novice);
    return isAllWell;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Lets the bot play the levels, and sets their shots and stars from its games.",
                         "balance");
    commandLine.add_option("levels", options.ranges, "Such as 7 or 11-20; all of them by default");
    // The check keeps 0 off the command line, so that 0 in seeds can only mean that no count was
    // given.
    commandLine
        .add_option("--seeds", options.seeds,
                    "The games that each level should have had (20, or 50 "
                    "for the novice)")
        ->check(CLI::Range(1, 1000));
    commandLine.add_flag("--novice", options.novice,
                         "The novice plays, in place of the bot; the shots follow from both");
    commandLine.add_option("--jobs", options.processes, "Processes at once")->check(CLI::Range(1, 256));
    commandLine.add_flag("--again", options.again,
                         "Forgets the earlier games, as after a change of the rules");
    commandLine.add_flag("--write", options.writes, "Writes shots and stars into the maps");
    commandLine.add_flag("--curve", options.drawsCurve,
                         "Draws the plot, and marks hard levels in the tables");
    // On --help or a bad argument this returns from main by itself, and no game is played.
    CLI11_PARSE(commandLine, argc, argv);
    return Balance(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "balance: {}\n", error.what());
    return EXIT_FAILURE;
}
