/*
 * Keeps a player's finished games in a text file, one line for each map, and works out win rates
 * and scores from them. The constructor makes an empty entry for each campaign map and fills it
 * from the file only where level and fingerprint still agree. Store replaces one entry and
 * rewrites the whole file. A game's place in the list stands for its seed, so trials must never be
 * reordered.
 */
#include "balance/Measurements.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "backend/records/GameConfiguration.h"
#include "balance/Campaign.h"
#include "platform/storage/Files.h"

namespace {

std::string_view FileOf(Player player) {
    return player == Player::Bot ? "tools/balance/measurements.txt" : "tools/balance/novice.txt";
}

// The leading semicolon cannot be read as a level, so FromLine turns the heading away without a
// special case.
std::string HeadingOf(Player player) {
    return fmt::format(
        "; Written by balance. The {}'s games: a level, its map's fingerprint, and shots "
        "needed/score for seeds 1, 2, 3...\n",
        player == Player::Bot ? "bot" : "novice");
}

}  // namespace

int Trial::ScoreWith(int shots) const {
    // Each shot beyond those needed earns one bonus: a win that needed 20 gets five more with 25.
    return score + (shots - shotsNeeded) * GameConfiguration().BonusScore;
}

std::vector<int> Measurement::ShotsNeeded() const {
    std::vector<int> needed;
    for (const Trial& trial : trials) {
        if (trial.shotsNeeded > 0) needed.push_back(trial.shotsNeeded);
    }
    std::ranges::sort(needed);
    return needed;
}

double Measurement::WinRate(int shots) const {
    // Lost games count in the total. Games that needed 25, 0, 30 and 20 shots give 2 / 4 = 0.5
    // with 25 shots, and WinningSeeds then lists 4 before 1.
    return trials.empty() ? 0 : static_cast<double>(WinningSeeds(shots).size()) / std::ssize(trials);
}

std::vector<uint64_t> Measurement::WinningSeeds(int shots) const {
    std::vector<uint64_t> seeds;
    for (size_t i = 0; i < trials.size(); ++i) {
        if (trials[i].WinsWith(shots)) seeds.push_back(i + 1);
    }
    std::ranges::stable_sort(seeds, {}, [this](uint64_t seed) { return trials[seed - 1].shotsNeeded; });
    return seeds;
}

std::string Measurement::ToLine() const {
    std::string line = fmt::format("{} {}", level, fingerprint);
    for (const Trial& trial : trials) line += fmt::format(" {}/{}", trial.shotsNeeded, trial.score);
    return line + '\n';
}

std::optional<Measurement> Measurement::FromLine(const std::string& line) {
    std::istringstream words(line);
    Measurement measurement;
    if (!(words >> measurement.level >> measurement.fingerprint)) return std::nullopt;
    char slash = 0;
    // An incomplete trial at the end of a line ends the loop and is dropped.
    for (Trial trial; words >> trial.shotsNeeded >> slash >> trial.score;)
        measurement.trials.push_back(trial);
    return measurement;
}

Measurements::Measurements(const std::vector<CampaignMap>& campaign, Player player) : player_(player) {
    for (const CampaignMap& map : campaign) byLevel_[map.number] = {map.number, map.Fingerprint(), {}};
    std::ifstream file(SourcePath(FileOf(player_)));
    for (std::string line; std::getline(file, line);) {
        const std::optional<Measurement> read = Measurement::FromLine(line);
        const auto known = read ? byLevel_.find(read->level) : byLevel_.end();
        if (known != byLevel_.end() && known->second.fingerprint == read->fingerprint) known->second = *read;
    }
}

void Measurements::Store(Measurement measurement) {
    // A level outside the campaign throws here, before the file is touched.
    byLevel_.at(measurement.level) = std::move(measurement);
    std::string text = HeadingOf(player_);
    for (const auto& [level, each] : byLevel_) {
        // Games of changed maps were not loaded, so the first Store removes them from the file.
        if (!each.trials.empty()) text += each.ToLine();
    }
    Files::WriteAtomically(SourcePath(FileOf(player_)), text);
}
