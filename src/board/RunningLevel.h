#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/Kinds.h"
#include "board/grid/Cell.h"
#include "board/grid/ScreenLayoutInfo.h"
#include "board/turn/TurnModel.h"
#include "engine/core/Signal.h"

namespace Corvalis {

class Level;
struct LevelInfo;

/// The level being played, as the things on its board know it. The board rules implement it; the newest one
/// is the running level for as long as it exists.
class RunningLevel {
public:
    RunningLevel();
    RunningLevel(const RunningLevel&) = delete;
    RunningLevel& operator=(const RunningLevel&) = delete;
    virtual ~RunningLevel();

    /// Null outside a level.
    static RunningLevel* Current();

    static inline ScreenLayoutInfo layoutInfo;

    std::shared_ptr<Level> level;
    std::shared_ptr<LevelInfo> levelInfo;
    bool GameStarted = false;
    bool GameWon = false;
    bool GameLost = false;

    ColorBubbleType lastShotBubbleColorType = ColorBubbleType::NONE;
    BubbleList currentExplodingBubbles;

    /// How many bubbles of each single colour have left the board; empty until the first one has.
    std::vector<int> ColorBubDestroyCount;
    /// The friends freed in this level.
    int CollectableCount = 0;

    bool IsDecided() const { return GameWon || GameLost; }
    /// No shot is in the air, and the last one has had all its effects.
    virtual bool IsTurnOver() const = 0;

    // The end of a shot's flight.
    virtual void HandleMatches(Bubble& shot, Bubble& touched) = 0;
    virtual void HandleTopRowMatches(Bubble& shot) = 0;
    /// The shot landed nowhere. A colour bubble is already on its way back to its pool; a bought booster is
    /// still the launcher's to clear.
    virtual void OnShotMissed(Bubble& shot) = 0;

    // Changes to the board.
    virtual void AddBubble(Bubble& bubble, int row, int column, bool setPos) = 0;
    virtual void DestroyBubble(Bubble* bubble, bool transformVoids, bool addScore, bool immediate) = 0;
    /// Takes a bubble away with its burst, under none of the rules and for no score.
    virtual void DestroyReadyBubble(Bubble& bubble, float delayReturn) = 0;
    /// Plays a bubble's pop and returns it to its pool. It scores nothing: scores are the turn model's.
    virtual void PopBubble(Bubble& bubble) = 0;
    virtual void RemoveFloatingBubbles(Action onComplete = {}) = 0;

    /// What chance made happen at a cell in the turn model, for the board to play in place of a draw of its
    /// own: the first event of that kind there that `fits` and that nothing has played yet. Nothing where the
    /// model drew no such thing, and the board draws for itself.
    virtual std::optional<TurnEvent> PlayDrawn(TurnEvent::What what, Cell cell,
                                               const std::function<bool(const TurnEvent&)>& fits) = 0;
    /// The same for what acts in an order of its own: the first event that `belongs` and that nothing has
    /// played yet, if it `fits`; nothing otherwise, and that event stays to be played.
    virtual std::optional<TurnEvent> PlayNextDrawn(const std::function<bool(const TurnEvent&)>& belongs,
                                                   const std::function<bool(const TurnEvent&)>& fits) = 0;

    /// What the turn model noted at a cell, by chance or by rule, for the board to play in place of deciding
    /// it: the first event of that kind there that `fits` and that nothing has played yet.
    virtual std::optional<TurnEvent> PlayNoted(TurnEvent::What what, Cell cell,
                                               const std::function<bool(const TurnEvent&)>& fits) = 0;
    /// The same in a list of events, of which `played` marks those already played.
    static std::optional<TurnEvent> PlayNoted(const std::vector<TurnEvent>& events, std::vector<bool>& played,
                                              TurnEvent::What what, Cell cell,
                                              const std::function<bool(const TurnEvent&)>& fits);
    /// What a booster aimed at as it went off in the turn model, for the board to take in place of choosing.
    struct Aim {
        /// In the order of its rule.
        std::vector<Cell> targets;
        /// What its rule peeled and changed as it went off, which is played with it.
        std::vector<TurnEvent> noted;
    };
    /// The first time that the booster at that cell went off in the model and that nothing has played yet;
    /// no targets where the model set off no booster there.
    virtual Aim PlayAim(Cell booster) = 0;
    /// How long after the start of what acts once a turn the turn model has that act of it, in seconds: the
    /// pause that what acts after a pause (an arrow that turns) waits.
    virtual float PauseBefore(const TurnEvent& onceATurn) const = 0;
    /// The same in a list of events, of which `played` marks those already played.
    static Aim PlayAim(const std::vector<TurnEvent>& events, std::vector<bool>& played, Cell booster);

    // Score.
    /// A bubble that fell at a win pops there for its bonus: the level shows the turn model's bonus of that
    /// cell. `kNoCell` for a shot left that is fired at the close, whose bonus is the final score's.
    virtual void PlayBonus(Cell cell, Vec2 position) = 0;

    // The launcher.
    /// The world height of its bubble, below which a falling bubble has landed.
    virtual float LauncherHeight() const = 0;
    virtual Bubble* LastShotBubble() const = 0;
    virtual Vec2 LastShotDir() const = 0;
    /// Where the line that was aimed last ends.
    virtual std::optional<Vec2> AimLineEnd() const = 0;

    // The screen's counters.
    virtual void BubbleCloneToFalling(Bubble& bubble) = 0;
    /// A diamond of the collect-item event has been freed there. The level counts it in the player record.
    virtual void CollectDiamond(Vec2 from) = 0;
};

/// The running level, for code that only runs inside one. Throws when there is none.
RunningLevel& Rules();

}  // namespace Corvalis
