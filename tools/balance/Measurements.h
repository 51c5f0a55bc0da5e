#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CampaignMap;

/// Who plays the games: the bot, which aims as well as the game allows, or a novice, who aims as a person new
/// to the game would.
enum class Player { Bot, Novice };

/// One game of the bot, which was given more shots than any level has.
struct Trial {
    /// The fewest shots with which this game would have been won; 0 when it was lost even so.
    int shotsNeeded = 0;
    /// The final score, had the level had just those shots.
    int score = 0;

    bool WinsWith(int shots) const { return shotsNeeded > 0 && shotsNeeded <= shots; }
    int ScoreWith(int shots) const;
};

/// The games of one map. The first was played with seed 1, the second with seed 2, and so on.
struct Measurement {
    int level = 0;
    std::string fingerprint;
    std::vector<Trial> trials;

    /// Of the games that were won, the fewest first.
    std::vector<int> ShotsNeeded() const;
    double WinRate(int shots) const;
    /// The seeds that win with so many shots, the quickest win first.
    std::vector<uint64_t> WinningSeeds(int shots) const;

    std::string ToLine() const;
    /// Nothing for a line that is no measurement.
    static std::optional<Measurement> FromLine(const std::string& line);
};

/// The file `tools/balance/measurements.txt`, or for the novice `tools/balance/novice.txt`.
class Measurements {
public:
    /// Leaves out what was measured on an earlier form of a map.
    explicit Measurements(const std::vector<CampaignMap>& campaign, Player player = Player::Bot);

    /// It has no trials when the level is unmeasured.
    const Measurement& Of(int level) const { return byLevel_.at(level); }
    void Store(Measurement measurement);

private:
    Player player_;
    std::map<int, Measurement> byLevel_;
};
