/*
 * Plays a seeded random level with random input until it is decided. PlayRandomBoard enters the
 * map and hands over to a RandomPlayer, whose turns run through the same steps: perhaps some
 * fiddling with the launcher, a shot, a wait until the score has settled, then perhaps an undo or
 * a rest. The grid is checked whenever a turn is finished, and a NumbersCheck is told of the
 * moments around each shot, undo and the end. A PlaytestError gains the seed, shot and board on
 * its way out.
 */
#include "playtest/boards/RandomPlay.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "foundation/log/Qel.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/Driver.h"
#include "playtest/LevelPlay.h"
#include "playtest/LevelState.h"
#include "playtest/boards/BoardText.h"
#include "playtest/boards/Expected.h"
#include "playtest/boards/Numbers.h"
#include "playtest/boards/RandomMap.h"
#include "playtest/boards/Soundness.h"

using namespace Corvalis;

namespace {

/// Longer than the longest fall.
constexpr double kRestSeconds = 3;
/// Counters and pluses pay again after an undo, so a level need not end by itself.
constexpr int kLastTurnWithUndo = 40;
/// Enough for the closing bonus and the stored result.
constexpr double kEndSeconds = 8;

// Plays one level. It binds the game's singletons when it is built, so the level has to be entered
// first.
class RandomPlayer {
public:
    RandomPlayer(Driver& driver, Random& random, RandomPlayTally& tally)
        : driver_(driver), random_(random), tally_(tally) {}

    void PlayToEnd() {
        while (!rules_.IsDecided()) PlayTurn();
        ++(rules_.GameWon ? tally_.won : tally_.lost);
        // The level is decided while shots may remain in the launcher and points are still on
        // their way, so AfterEnd has to wait for both.
        driver_.WaitUntil([this] { return !launcher_.HasBubblesLeftToShoot() && !IsScorePending(); },
                          "the end of the level");
        if (rules_.GameWon) driver_.Wait(kEndSeconds);
        numbers_.AfterEnd();
    }

    const NumbersCheck& Numbers() const { return numbers_; }

    const std::string& BoardBeforeShot() const { return before_; }

private:
    bool Chance(float share) { return random_.Value() < share; }

    void PlayTurn() {
        if (Chance(0.3f)) Fidget();
        // Waits out whatever the fidgeting began; should the level be decided by then, no shot is
        // taken.
        FinishTurn();
        if (rules_.IsDecided()) return;
        tally_.boosters += launcher_.LoadedBooster() != nullptr;
        // Taken after the last fidget and before the shot: TakeBack compares the board with it,
        // and a failure reports it.
        before_ = BoardText();
        numbers_.BeforeShot();
        Shoot(driver_, random_.Range(31.0f, 149.0f));
        ++tally_.shots;
        // Tampers with the launcher up to 1.5 seconds after the shot, when the turn may still be
        // going on.
        if (Chance(0.3f)) {
            driver_.Wait(random_.Range(0.0f, 1.5f));
            Fidget();
        }
        FinishTurn();
        // Falling bubbles score as they land, and a friend counts once its clone has arrived.
        driver_.WaitUntil([] { return !IsScorePending(); }, "the bubbles to land");
        numbers_.AfterTurn();
        if (!rules_.IsDecided() && Chance(0.2f)) TakeBack();
        if (!rules_.IsDecided() && Chance(0.15f)) Rest();
    }

    /// What a player may try at any moment.
    void Fidget() {
        if (rules_.IsDecided()) return;
        // Half the time a swap. Otherwise a loaded booster is put back, and with none loaded a new
        // one, of the values 0 to 3, is taken.
        if (Chance(0.5f)) return launcher_.SwapBubbles();
        if (launcher_.LoadedBooster()) return launcher_.CancelPurchasableBoosterBubble();
        if (!launcher_.IsSpecialBubbleActive)
            launcher_.CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType{random_.Range(0, 4)});
    }

    void FinishTurn() {
        AwaitTurn(driver_);
        CheckBetweenTurns();
    }

    void TakeBack() {
        if (rules_.totalShootCount > kLastTurnWithUndo) return;
        if (!rules_.Undo()) throw PlaytestError("the undo was refused");
        ++tally_.undos;
        FinishTurn();
        numbers_.AfterUndo();
        // Compared only after FinishTurn, when the undo has run its course.
        if (BoardText() != before_ && !rules_.IsDecided())
            throw PlaytestError("the undo left " + BoardText());
    }

    // Lets the falls end first, since the stricter CheckAtRest would fail in the middle of an
    // animation.
    void Rest() {
        driver_.Wait(kRestSeconds);
        FinishTurn();
        if (!rules_.IsDecided()) CheckAtRest();
    }

    Driver& driver_;
    Random& random_;
    RandomPlayTally& tally_;
    GameLogic& rules_ = *GameLogic::Inst;
    PlayerBubbles& launcher_ = *PlayerBubbles::Inst;
    std::string before_;
    NumbersCheck numbers_;
};

}  // namespace

void PlayRandomBoard(Driver& driver, int seed, RandomPlayTally& tally) {
    Random random(seed);
    Random::SeedAll(seed);
    EnterLevelMap(driver, RandomMap(random));
    Qel::SetLog(true);
    // Built outside the try block, since the handler still needs its board.
    RandomPlayer player(driver, random, tally);
    try {
        player.PlayToEnd();
        const NumbersCheck& numbers = player.Numbers();
        // Reached only when the level was played to its end; shots, boosters and undos are counted
        // as they happen and stay in the tally after a failure.
        tally.compared += numbers.Compared();
        tally.byChance += numbers.ComparedByChance();
        tally.playedDraws += numbers.PlayedDraws();
        tally.skipped += numbers.Skipped();
        for (const auto& [turn, difference] : numbers.Differences()) {
            // A difference that is known for this seed and turn goes to expected with its reason,
            // any other to differences.
            const std::optional<std::string_view> known = ExpectedDifference(seed, turn);
            (known ? tally.expected : tally.differences)
                .push_back(fmt::format("board {}, turn {}: {}{}", seed, turn, difference,
                                       known ? fmt::format(" (known: {})", *known) : ""));
        }
    } catch (const PlaytestError& error) {
        // Before the first shot no board has been kept yet, so the last part of the text is empty
        // then.
        throw PlaytestError(fmt::format("board {}, shot {}: {}; before that shot it was {}", seed,
                                        GameLogic::Inst->totalShootCount, error.what(),
                                        player.BoardBeforeShot()));
    }
}
