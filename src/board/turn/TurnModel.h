#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "board/Kinds.h"
#include "board/grid/Cell.h"
#include "board/turn/TurnCell.h"
#include "board/turn/TurnPace.h"

namespace Corvalis {

class Bubble;
class Level;
struct LevelInfo;

/// One thing that happened in a turn, in the order in which it happened.
struct TurnEvent {
    enum class What : uint8_t {
        Landed,
        /// An empty shell that the shot flew through.
        Burst,
        /// A black hole at `to` swallowed the shot.
        Swallowed,
        /// `ring` is the ring around the last shot, `amount` the sequence it belongs to. `to` is the shot
        /// whose touch broke it, for what breaks at the touch of a shot beside it (a slime bomb, a jar, a
        /// slime, a shut mummy); kNoCell for anything else.
        Popped,
        /// A cover came off or took a touch; `cover` is what it was.
        Peeled,
        /// A bubble took another colour, or a cover or a state changed; `color` is the new colour, for an
        /// arrow `amount` the direction that it turned to, for a helmet 1 when it opened to the landing and 0
        /// when it shut, and for a spider or a beetle that walked on to a
        /// new bubble `to` the cell that it came from. Else `to` names the booster whose rule changed it, or
        /// for the bubbles that mines recolour the first of the mines set off together.
        Changed,
        /// A bubble flew from `cell` to `to`. A bat that finds no cell to take its bubble to flies to
        /// kNoCell: its bubble is destroyed instead, as a hit destroys it.
        Flew,
        Fell,
        /// It left its cell, to act after the scroll.
        Queued,
        /// `amount` points.
        Scored,
        /// `amount` shots more (or fewer).
        ShotsGained,
        /// A slime pushed it from `cell` to `to`.
        Moved,
        /// A new bubble of `color`, made by what is at `to`.
        Spawned,
        /// The board settled and scrolled; what follows acts after the scroll. Each entry of the after-scroll
        /// queue acts after a scroll of its own, the first after the turn's.
        Scrolled,
        Won,
        Lost,
        /// A booster at `cell` went off at `to`: one event for each cell that it aims at, in the order of its
        /// rule, or one with `to` kNoCell when it aims at nothing. A bought booster goes off at its landing,
        /// a flash at the cell that it left, and a spark at the bubble that it strikes, whose group it aims
        /// at. What its rule peeled or changed as it went off comes just before, with `to` naming the
        /// booster.
        Aimed,
        /// The friend that the bubble at `cell` held was freed as the bubble left, just before the event of
        /// its leaving; `amount` is the count of friends freed, with it.
        Freed,
        /// The diamond that the bubble at `cell` carried was collected as a sequence hit the bubble, just
        /// before that hit.
        Collected,
        /// The voids that the turn filled have chained, and the pause after their chain is over: the turn
        /// rests until this moment.
        VoidsChained,
    };
    What what{};
    Cell cell = kNoCell;
    Cell to = kNoCell;
    int ring = 0;
    int amount = 0;
    ColorBubbleType color = ColorBubbleType::NONE;
    CoverType cover = CoverType::None;
    /// What happened was drawn by chance, as a colour or a cell is.
    bool isChance = false;
    /// It happened once the turn was judged, as the settled board calls what acts once a turn.
    bool isOnceATurn = false;
    /// Of a bubble of an island that came loose: how it left, falling (`Fell`), popping as it fell (`Popped`)
    /// or flying off (`Flew`).
    bool isLoose = false;
    /// Of a two-colour shot as it landed, or one that a spark flew to: the half that it matches as, which
    /// chance drew.
    ColorBubbleType matched = ColorBubbleType::NONE;
    /// Of a fall: the push that sends the bubble aside (less than 0 to the left) and up, as chance drew it.
    /// The scene drops the bubble with it, and the fall's moment and landing follow from it.
    float sidePush = 0;
    float upPush = 0;
    /// When the scene shows it, in seconds after the shot lands: a score when it is added, a fall when the
    /// bubble starts to fall.
    float at = 0;
    /// Of what a hit in a sequence of pops did, whichever it was (a pop, a peel, a split, a cover that waits
    /// for the scroll): that sequence, from 1. 0 for anything else.
    int sequence = 0;
    /// Of such a hit: whether the voids beside it take its colour, as those beside a group or a chain do.
    bool turnsVoids = false;
    /// Of what such a hit set off at once as it popped (a mine beside it, a booster's aim, what that
    /// booster popped): the index of the hit in the turn's list. Of the aims of a booster that its own pop
    /// set off, that pop; of the aims of one that another booster's blast set off (or its `Queued`), that
    /// booster's aim at it. -1 for what nothing named set off.
    int cause = -1;
    /// Of such a hit: whether its cell was in the shot's group, or among the roped pieces beside a shot that
    /// made no group, which are set off in its place.
    bool isShotsGroup = false;
    /// Of a peel or a change: a hit that would have popped the bubble took it instead, as a cover that takes
    /// the hit, a shield, or a two-colour bubble that loses a half. A peel or change without it is a touch.
    bool isHit = false;

    bool operator==(const TurnEvent&) const = default;
};

/// Every count that a level keeps: what the score shows, what the goals are judged by and what the launcher
/// has left.
struct TurnTallies {
    int score = 0;
    int scoreCombo = 0;
    int fireballCombo = 0;
    /// Colour bubbles that left the board, by type (two colours and none included).
    std::array<int, static_cast<size_t>(ColorBubbleType::NONE) + 1> colors{};
    /// Whether any colour bubble has left yet: a goal of one colour is never met before.
    bool anyColorGone = false;
    /// Blockers that left the board, by type.
    std::array<int, static_cast<size_t>(BlockerBubbleType::Slime) + 1> blockers{};
    int leaves = 0;
    int friends = 0;
    int shotsLeft = 0;
    int totalShots = 0;
    /// Of the last turn: every hit that reached a bubble, and every bubble that fell.
    int popCount = 0;
    int fallCount = 0;
    /// One more than the bubbles that the last turn scored after its combo window had closed. Only when it is
    /// 1 at a shot is the combo judged at once by the last turn's hits; otherwise by whether this shot's turn
    /// has hit anything by its first score or by the close of its window.
    int turnMatchCount = 1;

    /// Of one single colour.
    int ColorsGone(ColorBubbleType color) const { return colors[static_cast<size_t>(color)]; }
    int BlockersGone(BlockerBubbleType type) const { return blockers[static_cast<size_t>(type)]; }

    bool operator==(const TurnTallies&) const = default;
};

/// A goal of the level, as the model judges it.
struct TurnGoal {
    enum class Kind : uint8_t { ClearAll, Color, Blocker, Friends, Leaves, RandomColor } kind{};
    /// A colour or a blocker type.
    int type = 0;
    int amount = 0;

    bool operator==(const TurnGoal&) const = default;
};

/// What the player shoots, and where it lands.
struct TurnShot {
    /// kNoCell for a shot that flew off the board without touching anything: the turn passes all the same.
    Cell landing = kNoCell;
    /// NONE for a bought booster.
    ColorBubbleType color = ColorBubbleType::NONE;
    std::optional<PurchasableBoosterBubbleType> bought{};
    /// The bubble that it hit; kNoCell at the ceiling.
    Cell touched = kNoCell;
    /// The empty shells that it flew through.
    std::vector<Cell> shells{};
    /// For a bought fireball: the cells whose centres lie near its straight launch line, bounces ignored,
    /// whether a bubble is in them or not.
    std::vector<Cell> line{};
    /// For a bought horizontal bomb: the cells around the landing, nearest the end of the aim line first
    /// (of cells as near, the one first in the order of `Cell::Neighbours`). Empty when nothing was aimed.
    std::vector<Cell> nearAim{};
    /// For a bought fireball: whether it is the free one that a full gauge of combos gave. Firing it spends
    /// the gauge, and the fireball combo starts again from nothing, whatever the shot hits.
    bool spendsGauge = false;
};

/// The bubbles around a cell, at most six, held in place: a search asks for them at every step, and makes
/// no allocation for them. It reads as a list, and gives a vector where one is wanted.
class CellsAround {
public:
    const Cell* begin() const { return cells_.data(); }
    const Cell* end() const { return cells_.data() + count_; }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Cell operator[](size_t index) const { return cells_[index]; }
    operator std::vector<Cell>() const { return {begin(), end()}; }  // NOLINT(google-explicit-constructor)

private:
    friend class TurnModel;
    void Add(Cell cell) { cells_[count_++] = cell; }

    std::array<Cell, 6> cells_{};
    uint8_t count_ = 0;
};

/// The settings that scores are made of.
struct ScoreRules {
    int bubble = 10;
    int dropFactor = 2;
    int bonus = 500;
};

/// How the scene paces a turn, where that depends on its settings, its animations and its layout.
struct PaceRules {
    /// The first wait between two pops of a turn.
    float popDelay = 0.05f;
    /// A colour bubble's pop, from its swell to the end of its burst, before it is scored.
    float colorPopSeconds = TurnPace::kSwellSeconds + 0.14f;
    /// The pop of any other piece.
    float piecePopSeconds = 0.18f;
    /// A plus's or a minus's, which gives or takes its shot.
    float plusMinusPopSeconds = 0.25f;
    /// A rope snaps before its bubble pops.
    float ropeSnapSeconds = 0.3f;
    /// A shield's breaking clip, after which its cover leaves the bubble.
    float shieldBreakSeconds = 0.18f;
    /// How high the centre of the top row hangs above the launcher, and how far apart the rows are.
    float topRowHeight = 7.5f;
    float rowHeight = 0.45f;

    /// How high a row hangs above the launcher.
    float HeightOf(int row) const { return topRowHeight - static_cast<float>(row) * rowHeight; }
};

/// The rules of a turn, as plain data that can be copied: the cells, the launcher, the shots, the score, the
/// combos and every goal tally. `Resolve` plays one shot to the end of its turn and says what happened, in
/// order; every random draw is made once, from `Random::Rules()`.
class TurnModel {
public:
    TurnModel() = default;
    /// The level as its file lays it out; random colours take the level's colours in order.
    static TurnModel FromLevel(const LevelInfo& info, ScoreRules scores = {});
    /// The running board, with the counts that the level has kept so far.
    static TurnModel FromBoard(const Level& level, const LevelInfo& info, const TurnTallies& tallies,
                               ScoreRules scores = {});

    /// Plays a shot, from its landing to the verdict, and returns what happened.
    std::vector<TurnEvent> Resolve(const TurnShot& shot);
    /// The model as it was before the shot, with the shot spent: what an undo gives back.
    TurnModel Undone(const TurnModel& beforeShot) const;

    // The board.
    int Rows() const { return static_cast<int>(cells_.size() / static_cast<size_t>(columns_)); }
    int Columns() const { return columns_; }
    int ShowRow() const { return showRow_; }
    int RowWidth(int row) const { return columns_ - (row & 1); }
    bool IsInside(Cell cell) const {
        // Below the last row exactly when past the last cell: no division.
        return cell.row >= 0 && cell.column >= 0 && cell.column < RowWidth(cell.row) &&
               Index(cell) < cells_.size();
    }
    const TurnCell& At(Cell cell) const {
        if (!IsInside(cell)) NoSuchCell();
        return cells_[Index(cell)];
    }
    TurnCell& At(Cell cell) {
        if (!IsInside(cell)) NoSuchCell();
        return cells_[Index(cell)];
    }
    bool Has(Cell cell) const { return IsInside(cell) && cells_[Index(cell)].IsPresent(); }
    /// The bubbles around a cell, in the order of `Cell::Neighbours`.
    CellsAround Around(Cell cell) const {
        CellsAround around;
        for (const Cell next : cell.Neighbours()) {
            if (Has(next)) around.Add(next);
        }
        return around;
    }
    /// Every bubble, from the top and from the left.
    std::vector<Cell> Everything() const;
    /// The row just below the lowest bubble.
    int Ground() const;
    /// The first of the rows on screen, which end at the ground. It scans the board: a loop over the cells
    /// takes it once.
    int FirstRowOnScreen() const {
        const int above = Ground() - showRow_;
        return above < 1 ? 0 : above + 1;
    }
    /// Whether the rows on screen hold the cell.
    bool IsOnScreen(Cell cell) const { return cell.row >= FirstRowOnScreen(); }
    /// The first of the rows that a spark or a fireball's copies may strike, and whose colours the launcher
    /// deals: as many as the screen shows, counted up from the ground row, which is itself empty. So on a
    /// board that just fills the screen the top row is left out.
    int FirstRowInReach() const { return std::max(0, Ground() - showRow_ + 1); }
    /// The first row that the camera shows, where that is known, which may be above the rows on screen; else
    /// the first row on screen.
    int FirstRowSeen() const { return firstSeenRow >= 0 ? firstSeenRow : FirstRowOnScreen(); }
    bool IsSeen(Cell cell) const { return cell.row >= FirstRowSeen(); }
    /// Whether a colour bubble is left on the board.
    bool HasColorBubbles() const;

    // The counts.
    const TurnTallies& Tallies() const { return tallies_; }
    TurnTallies& Tallies() { return tallies_; }
    const std::vector<TurnGoal>& Goals() const { return goals_; }
    bool IsMet(const TurnGoal& goal) const;
    bool AreGoalsMet() const;
    bool IsWon() const { return isWon_; }
    bool IsLost() const { return isLost_; }
    /// Wins where the goals are met by the board as it stands, outside any shot (as after the developers'
    /// drop of the whole board), and gives what that closing notes.
    std::vector<TurnEvent> WinIfMet();
    std::array<int, 3> StarScores() const { return stars_; }
    /// The stars that the score has reached.
    int Stars() const;
    /// The colours that the launcher deals, and that what recolours a bubble draws from: those of the rows
    /// that the screen shows up from the ground, and those that a goal of one colour still wants.
    const std::vector<ColorBubbleType>& Colors() const { return colors_; }
    /// The colours loaded in the launcher; NONE where that is not known yet.
    std::array<ColorBubbleType, 2> launcher{ColorBubbleType::NONE, ColorBubbleType::NONE};
    /// The first row that the camera shows, which stays for as long as the turn lasts; -1 when not known.
    int firstSeenRow = -1;
    /// The pace at which the scene plays a turn, which decides when each thing is scored.
    PaceRules pace;
    /// The moment of the last turn at which what acts once a turn began to act, in seconds after the landing:
    /// what acts after a pause is noted that pause later.
    float PassedAt() const { return static_cast<float>(passedAt_) * Clock::kStep; }

    // For the kinds' rules.

    /// A draw of one of the colours that the launcher deals.
    ColorBubbleType DrawColor() const;
    /// Whether `shoot` makes a match with a bubble of colour `hang`.
    static bool IsMatch(ColorBubbleType shoot, ColorBubbleType hang);
    /// The colour group of a bubble, as a search from it finds it; ice beside it is marked to melt.
    std::vector<Cell> GroupOf(Cell start, ColorBubbleType color);
    /// Ice that a colour search reached melts once the turn has settled; its event names the ice.
    void MarkToMelt(Cell cell);
    /// Notes what happens now.
    TurnEvent& Note(TurnEvent event) {
        event.isOnceATurn = isPassing_;
        event.at = static_cast<float>(now_) * Clock::kStep;
        return events_.emplace_back(event);
    }
    /// Removes a bubble under the rules of its cover and kind, and scores it.
    void Destroy(Cell cell, bool transformVoids = true, bool addScore = true);
    /// Takes a cover off, as a hit or a touch does.
    void Peel(Cell cell);
    /// Takes a cover off at once and without a word; a leaf still counts.
    void DropCover(Cell cell);
    /// Removes a bubble for no score and no tally.
    void Clear(Cell cell);
    void Put(Cell cell, const TurnCell& content);
    /// Pops the cells one after the other, as a sequence of their own after the one that is running.
    void QueueBlast(std::vector<Cell> cells);
    /// Sets a booster off, if it has not been already; `shot` is what set it off.
    void Fire(Cell booster, Cell shot);
    /// Notes what a booster aims at, and names it in what its rule has noted since the event `from`.
    void NoteAim(Cell booster, size_t from, const std::vector<Cell>& targets);
    Cell LastShotCell() const { return lastShot_; }
    ColorBubbleType LastShotColor() const { return lastShotColor_; }
    /// The colour of the bubble that was shot, two colours and all: as it was loaded, or as it was painted
    /// when it left the board; NONE for a booster.
    ColorBubbleType ShotColor() const { return shotColor_; }
    int ShotCount() const { return tallies_.totalShots; }
    /// A random empty cell beside the lowest bubbles or in the top row, where a bat takes its bubble.
    Cell EmptyForWing() const;

private:
    size_t Index(Cell cell) const { return static_cast<size_t>(cell.row * columns_ + cell.column); }
    [[noreturn]] static void NoSuchCell();

    struct Blast {
        std::vector<Cell> cells;
        bool transformVoids = false;
        bool checkBoosters = false;
        bool fall = false;
        /// The ring order's centre, as it was when the blast was set off; kNoCell for the last shot.
        Cell center = kNoCell;
        /// In ring order, with the boosters that it sets off already gone off.
        bool isPrepared = false;
        /// The frame of its first pop; -1 for the frame after it is run.
        int start = -1;
        /// Of the shot's group, or of the roped pieces beside a shot without one: what was set off, before
        /// the boosters beside it added their targets.
        std::vector<Cell> shotsGroup{};
    };
    struct Owed {
        size_t event;
        int frame;
        bool falling;
    };
    struct AfterScroll {
        Cell cell;
        TurnCell content;
    };

    void Land(const TurnShot& shot);
    /// The black hole beside the landing that swallows the shot; kNoCell when none does.
    Cell SwallowingHole(const TurnShot& shot, size_t groupSize) const;
    void ResolveColorShot(const TurnShot& shot);
    bool FireTouchedBoosters(Cell shot, bool isBought);
    void PeelLeavesBeside(Cell cell);
    void ResolveAfterPopBoosters(Cell shot);
    void ResolveTouchedBlockers(Cell shot);
    void ResolveBought(const TurnShot& shot);
    void ResolveSlimeBombs(Cell shot, bool& shotFell);
    /// Destroys what the touch of the shot breaks, and says so in its pop.
    void BreakByTouch(Cell cell, Cell shot);
    void TouchShields(Cell shot);
    void OpenHelmets(Cell landing);

    void RunBlasts();
    /// Puts the cells in the order in which they pop, and sets off the boosters beside them, at once; they
    /// pop later, with the blasts before them.
    void SetOff(Blast blast, bool isFirst = false);
    /// Queues a sequence, at the end or to pop before the others.
    void Push(Blast blast, bool isFirst = false);
    void Prepare(Blast& blast);
    void FireMatchedBoosters(std::vector<Cell>& cells, ActivateType moment);
    void FireInSequence(Cell booster, std::vector<Cell>& cells);
    /// The last aim of the booster at that target; the end of the list where there is none.
    size_t AimAt(Cell booster, Cell target) const;
    /// Names the cause of what set that booster off since the event `from`: its aims and its queueing.
    void NameCause(Cell booster, size_t from, size_t cause);
    std::vector<Cell> RingOrder(std::vector<Cell> cells, Cell center) const;
    void Fall(Cell cell);
    /// Draws the push of a fall, for its event.
    static void DrawPush(TurnEvent& fell);
    void DropIslands();
    void ChainVoids();
    void FillVoidsBeside(Cell cell, ColorBubbleType color);
    void SetOffMines(const std::vector<Cell>& mines);
    void SpreadSlime(Cell bomb);
    void EndCombo();
    /// One more hit, or fall, of this turn.
    void CountHit(bool isFall = false);
    /// The frames after which a cell's pop is scored.
    int PopFrames(const TurnCell& content) const;
    /// Gives every score of the turn its points, in the order of time, with the combo as the scene has it
    /// then: raised by a first score within the window, ended by the launcher's check when it finds the turn
    /// has hit nothing.
    void SettleScores();
    void SettleMissScores(const std::vector<const Owed*>& order);
    /// Adds shots, or takes them away, and pops the launcher's bubbles that go with them.
    void GainShots(int shots, Cell cell);
    void CountGone(const TurnCell& content);
    /// Of a bubble that leaves the board: notes the friend that it frees, before its leaving is noted.
    void NoteFreed(Cell cell, const TurnCell& content);
    /// Of a bubble that a sequence hits: notes the diamond that the hit collects, if it carries one.
    void CollectDiamond(Cell cell);
    /// Owes a score, `frames` from now.
    void Score(bool falling, Cell cell, int frames = 0);
    /// Takes a broken cover, such as a shield out of touches, off its bubble once its clip has ended.
    void ShedBrokenCover(Cell cell);
    /// Takes off the covers that broke in the turn, such as a shield out of touches.
    /// Takes off the covers that have broken; until the turn is over, only those whose clip has ended.
    void DropBrokenCovers(bool isTurnOver = false);
    void RunAfterScroll();
    void FlySpark(const AfterScroll& spark);
    void FlyFireBall(const AfterScroll& fireBall);
    /// What a spark could strike now.
    std::vector<Cell> SparkTargets() const;
    /// A fireball popped in a sequence: draws its targets at once.
    void SendFireBalls(Cell fireBall);
    void LandFireBalls();
    void PassTurn();
    void Judge();
    void Win();
    void RefreshColors();
    void AddBottomRow();

    std::vector<TurnCell> cells_;
    int columns_ = 1;
    int showRow_ = 0;
    TurnTallies tallies_;
    std::vector<TurnGoal> goals_;
    std::array<int, 3> stars_{};
    ScoreRules scores_;
    std::vector<ColorBubbleType> colors_;
    bool isWon_ = false;
    bool isLost_ = false;

    // Of the turn being resolved.
    std::vector<TurnEvent> events_;
    std::vector<Blast> blasts_;
    std::vector<AfterScroll> afterScroll_;
    std::vector<Cell> newFromVoids_;
    /// A void filled in the turn had a group of three as it was filled, so the voids chain.
    bool chainsVoids_ = false;
    std::vector<Cell> fired_;
    /// The targets of the fireball copies under way, and when they get there.
    std::vector<Cell> flights_;
    std::vector<int> flightEnds_;
    /// What the spark that leaves as the one before it strikes could strike then, before that one's group
    /// has popped and let anything fall.
    std::optional<std::vector<Cell>> targetsAtStrike_;
    /// The cells of the sequence set off last: while any sequence pops, they count as popping, and what acts
    /// on its surroundings spares them.
    std::vector<Cell> exploding_;
    Cell lastShot_ = kNoCell;
    /// A shot that set off what acts after the scroll: nothing pops it, and it falls with the next islands.
    Cell spentShot_ = kNoCell;
    ColorBubbleType lastShotColor_ = ColorBubbleType::NONE;
    bool isBoughtShot_ = false;
    /// The shot was the free fireball of a full gauge, which it emptied with the fireball combo that filled
    /// it.
    bool spendsGauge_ = false;
    /// The shot flew off the board: it attached nowhere, so its turn has no combo window.
    bool isMiss_ = false;
    ColorBubbleType shotColor_ = ColorBubbleType::NONE;
    int matchCountAtShot_ = 0;
    /// What acts once a turn is acting.
    bool isPassing_ = false;
    /// The frame at which it began to, in the last turn.
    int passedAt_ = 0;

    // The schedule of the turn being resolved, in frames from the landing.
    int now_ = 0;
    /// The last frame that a sequence has reached.
    int latest_ = 0;
    /// The close of the combo window.
    int windowEnd_ = 0;
    float popDelay_ = 0;
    std::vector<Owed> owed_;
    std::vector<int> hitFrames_;
    /// The combos as the shot found them, once the launcher had judged the last turn, and the score.
    int comboAtShot_ = 0;
    int fireballComboAtShot_ = 0;
    int scoreAtShot_ = 0;
    /// Whether the launcher's check waits for this turn.
    bool checksThisTurn_ = false;
    int sequence_ = 0;
};

}  // namespace Corvalis
