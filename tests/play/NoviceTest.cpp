#include "play/PlayTest.h"
#include "playtest/bot/Novice.h"

namespace {

class NoviceTest : public PlayTest {
protected:
    /// The aims of the novice in a game with that seed.
    std::vector<float> Aims(uint64_t seed, int level) {
        Restart({.seed = seed});
        EnterLevel(*driver, level);
        Novice novice(seed);
        std::vector<float> aims;
        while (!Logic().IsDecided()) {
            PlayOneShot(*driver, [&] {
                const PlannedShot shot = novice.PlanShot();
                aims.push_back(shot.degrees);
                return shot;
            });
            FinishTurn();
        }
        return aims;
    }
};

TEST_F(NoviceTest, ItsGameFollowsFromItsSeed) {
    const std::vector<float> first = Aims(3, 4);
    EXPECT_EQ(Aims(3, 4), first);
    EXPECT_NE(Aims(4, 4), first);
}

TEST_F(NoviceTest, ItGoesForWhatPopsAndSometimesMissesIt) {
    int wins = 0;
    constexpr int kGames = 40;
    for (uint64_t seed = 1; seed <= kGames; ++seed) {
        Restart({.seed = seed});
        // The pair is the one thing to aim at, and only a shot that pops it wins.
        Enter("shots 1\nscript R\n. . . . . R R . . . .");
        Novice novice(seed);
        PlayOneShot(*driver, [&] { return novice.PlanShot(); });
        FinishTurn();
        wins += Logic().GameWon;
    }
    EXPECT_GT(wins, kGames / 2);
    EXPECT_LT(wins, kGames);
}

}  // namespace
