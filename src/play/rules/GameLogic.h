#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "board/RunningLevel.h"
#include "board/bubbles/ShotPath.h"
#include "board/goals/GameState.h"
#include "board/levels/TileInfo.h"
#include "board/turn/TurnModel.h"
#include "foundation/singletons/MonoSingle.h"
#include "play/rules/PendingWork.h"
#include "play/rules/PopRules.h"
#include "play/rules/StartType.h"

class Label;

namespace Corvalis {

class BlockerBubble;
struct BlockerRule;
class BoosterBubble;
class BubbleFactory;
class ColorBubble;
class FxPool;
class GameScroll;
class PlayerBubbles;
class Playfield;
class PlayScreen;
class PurchasableBoosterBubble;
struct LevelGoal;

/// The rules of the running level. Each group of members below has a source file of its own.
///
/// A turn runs from the shot to the event "ScrollComplete". Whatever the shot sets off holds a ticket of
/// `work_` while it runs (the player of the model's events, while an island that the model let go has still
/// to fall). Once none is left, the board scrolls, the goals are judged and the after-scroll queue acts; that
/// repeats until the queue is empty. No effect has to end the turn itself,
/// so none can forget to.
class GameLogic final : public MonoSingle<GameLogic>, public RunningLevel {
public:
    using START_TYPE = Corvalis::START_TYPE;

    Corvalis::GameState GameState;
    /// Shots fired in this level, bought boosters included.
    int totalShootCount = 0;
    /// Shots of the launcher's own bubbles.
    int normalShootCount = 0;
    /// Of this turn. `popBubbleCount` counts hits, not pops: every blow that reached a bubble, a cover or a
    /// shield that took it in its bubble's place included. `fallBubbleCount` counts the bubbles that fell.
    int popBubbleCount = 0;
    int fallBubbleCount = 0;
    /// The boosters used in this level (`nukeBombCount` counts the rainbow), written by `CountBoosterUse`
    /// alone.
    int circleBombCount = 0, nukeBombCount = 0, HorizeBombCount = 0, FireBallCount = 0, UndoCount = 0;
    /// The steps that the last computed path took, for the developer panel.
    int dbgStepCount = 0;

    PlayScreen& Screen() const;
    void SetScreen(PlayScreen& screen) { gameScreen = &screen; }
    void Describe(Description& d) override;

    // Start.cpp

    void SetGameInfo(std::shared_ptr<Level> board, std::shared_ptr<LevelInfo> info,
                     const ScreenLayoutInfo& layout);
    /// Ends the attempt, and whatever was still going on in it.
    void Reset();
    void StartGame(START_TYPE type);
    /// Lets the player shoot. The tutorial decides when.
    void BeginPlay();
    void RestartGame(START_TYPE type);
    void ContinueGame(int shots);

    // Reports.cpp

    void UpdateLevelStartLog() const;
    void UpdateLevelRestartLog() const { UpdateLevelStartLog(); }
    void UpdateLevelSuccessLog() const;
    void UpdateLevelFailLog() const;
    /// Asks whether the player enjoys the game, and then for a review.
    static void RateUpSequence();

    // Turn.cpp

    /// The path of the next shot in that direction; nothing when there is no bubble to shoot.
    std::optional<AimInfo> MakeTrajectory(Vec2 direction);
    bool IsTurnOver() const override { return phase_ == Phase::Over; }
    /// Whether the board would take a shot now.
    bool IsReadyForShot() const;
    /// The launcher is about to fire along that path.
    void BeginTurn(bool isBoosterShot, const AimInfo& aim);
    /// Where the last shot came to hang, if it did.
    std::optional<Cell> LandedCell() const { return landedCell_; }
    /// The cells of the pass-through blockers that the last shot burst as it landed.
    const std::vector<Cell>& BurstCells() const { return burstCells_; }

    void HandleMatches(Bubble& shot, Bubble& touched) override;
    void HandleTopRowMatches(Bubble& shot) override;
    void OnShotMissed(Bubble& shot) override;
    void ShootBubbleAttach(Bubble& shot, int row, int column, bool setPos);
    void AddBubble(Bubble& bubble, int row, int column, bool setPos) override;
    /// Scrolls, judges and ends the turn as soon as the board is at rest. Requests that overlap count as one.
    void PerformScroll();
    void UpdateAvailableColors();

    // Popping.cpp

    /// Sets the bubbles off to pop one after another, or drops them, and sets off the boosters beside them.
    /// Before the scroll the player pops them, at the moments of the model's hits; after it, they pop in the
    /// order of those hits. Gives those that pop, in their order.
    BubbleList DestroyTiles(const BubbleList& tiles, PopRules rules, Action onComplete = {});
    /// The bubbles that are on the board, each once, in the order of the model's hits, which come ring by
    /// ring around the last shot; those that it does not hit last.
    BubbleList SimulatedRingExplodeBubbles(const BubbleList& bubbles) const;
    bool IsExplodingBubbles() const { return explosions_.Any(); }
    /// Nothing calls it. It holds the turn, with the input locked, for the pause before a group that a change
    /// has made; the model pops that group, and the player shows its hits.
    Routine NewMatchDestroy(Ref<ColorBubble> bubble);

    // Removal.cpp

    /// Plays the removal of one bubble under the rules of its cover and kind. Whether it scores is the
    /// model's to say (its `Destroy` takes the same `addScore`), and the player shows that score; an
    /// `immediate` one is taken away under none of the rules and counts for nothing.
    void DestroyBubble(Bubble* bubble, bool transformVoids = true, bool addScore = true,
                       bool immediate = false) override;
    void DestroyReadyBubble(Bubble& bubble, float delayReturn) override;
    void PopBubble(Bubble& bubble) override;
    static void RemoveCover(Bubble& bubble, bool immediately);

    // Floating.cpp

    /// Holds the turn until the bubbles that the model says have come loose by the end of the pause before a
    /// fall have fallen; then `onComplete`. It searches for no island itself: the player drops each.
    void RemoveFloatingBubbles(Action onComplete = {}) override;
    /// Plays the fall of one bubble as its kind falls: a cloud pops, a bat flies off, the rest drop with the
    /// push that the model drew for the fall (`fell`).
    void DestroyBubbleFalling(Bubble& bubble, const TurnEvent& fell);
    /// For developers: drops the whole board.
    void AllBubbleFalling();

    // Blockers.cpp

    /// Both break the jars (not stones) beside a bubble. Nothing calls them: a shot breaks the jars beside it
    /// in `ResolveTouchedBlockerBubbles`, with the other blockers that it touches.
    void CheckForBlockers(Bubble& bubble) { DestroyStones(bubble); }
    void DestroyStones(Bubble& bubble);
    /// A void chain is the model's, and the player shows its hits: this holds the turn (whose input is
    /// locked) until the pause after the chain is over, at the moment of the model's `VoidsChained`, the
    /// `chained`th of its events.
    Routine ChainVoids(size_t chained);
    bool IsChainingVoids() const { return voidChains_.Any(); }
    /// Once the part of the list that holds a void chain has come due, its chain holds the turn.
    void HoldVoidChains();

    // AfterScroll.cpp

    bool AddScrollAfterAction(Bubble& bubble);
    int GetScrollAfterActionCount() const { return static_cast<int>(scrollAfterActionBubble.size()); }
    const BubbleList& ScrollAfterActions() const { return scrollAfterActionBubble; }
    bool IsInScrollAfterAction(const Bubble* bubble) const;
    /// Starts what the first bubble of the queue does. True when the queue was empty.
    bool OnScrollAfterAction();
    /// A scroll has ended with nothing left in the queue: the player plays the rest of the model's turn from
    /// now.
    void OnAfterScrollDone();

    // Flights.cpp

    /// The bats, sparks and fireballs in the air.
    int WingMvCount() const { return static_cast<int>(flying_.size()); }
    bool IsInFlight(const Bubble* bubble) const;

    // Scoring.cpp

    /// A score of the turn has come due, as the model's event says: the turn's first raises the combos on
    /// screen. It adds nothing: the points are the event's.
    void OnBubbleExploded(bool falling, Vec2 position);
    /// Held by whatever has been given a score that it has not added yet (the player, until every score of
    /// the turn before its verdict is shown; a firework, until its bonus is). Neither the verdict nor the
    /// result is taken while one is held.
    [[nodiscard]] PendingWork::Ticket OweScore() const { return scoring_.Begin(); }
    bool IsScoreOwed() const { return scoring_.Any(); }
    /// Shows points added to the score: they are the model's, or a firework's bonus within the final score.
    void AddScore(int score, Vec2 position, float displaySeconds);
    void SetScore(int score);
    int TurnMatchCount() const { return thisTurnMatchCount; }
    int ScoreCombo() const { return scoreCombo; }
    int FireballCombo() const { return fireballCombo; }
    void ResetCombo();
    /// Whether the launcher's check, as it decides, ends the combo (acts3): before the shot has landed, by
    /// the last turn's hits, which are the model's; after, as the model ended it in the shot's turn.
    bool EndsCombo() const;
    void ResetfireballCombo();
    /// The shot in flight is the free fireball of a full gauge: its turn starts the fireball combo again.
    void SpendFireballGauge();
    void FireballComboAnim();

    // Goals.cpp

    /// Decides whether the level is won or lost, as soon as nothing that could change that is under way.
    void CheckGoals();
    /// True a little before `GameWon` is, while the verdict waits for the flights to the counters.
    bool AreGoalsMet() const { return !FirstOpenGoal(); }
    bool IsJudging() const { return goalCheck_.IsRunning(); }
    void EndGame();
    /// Puts the won level's progress into the player record, and saves nothing: the screen stores the whole
    /// result of a win at once, when its score is final.
    void RecordProgress() const;

    // Undo.cpp

    void SaveCurrentState();
    /// Starts taking back the last shot; false when that cannot be done now.
    bool Undo();

    // Boosters.cpp

    /// A booster of the bar, or an undo, has been paid for.
    void CountBoosterUse(PurchasableBoosterBubbleType type);
    /// What the model aimed the booster at that cell at, played once.
    Aim PlayAim(Cell booster) override { return RunningLevel::PlayAim(modelEvents_, drawPlayed_, booster); }
    /// What the model noted at that cell, played once.
    std::optional<TurnEvent> PlayNoted(TurnEvent::What what, Cell cell,
                                       const std::function<bool(const TurnEvent&)>& fits) override {
        return RunningLevel::PlayNoted(modelEvents_, drawPlayed_, what, cell, fits);
    }
    // Boosters.cpp (acts3): the aim line's preview

    /// The cells that the bought booster loaded now would blast if it were shot along that path to that
    /// landing: what the model of the board as it stands aims it at, so that the preview and the shot never
    /// differ. It draws nothing from the game's chance.
    std::vector<Cell> PreviewAim(PurchasableBoosterBubbleType booster, Cell landing,
                                 const AimInfo& aim) const;

    /// Every booster used in this level, the undo included.
    int BoosterUses() const {
        return circleBombCount + nukeBombCount + HorizeBombCount + FireBallCount + UndoCount;
    }

    // Model.cpp: the turn model, which decides every count

    /// The rules of the running level as plain data. It is built just before each shot, from the board and
    /// the counts, and resolves the shot once, as it lands.
    const TurnModel& Model() const { return model_; }
    /// The last shot has won the level, and the verdict that says so waits for the turn to be shown: the
    /// level counts as won already.
    bool IsWinDue() const { return isModelDue_ && model_.IsWon(); }
    /// What the model said that the last shot did, in order.
    const std::vector<TurnEvent>& TurnEvents() const { return modelEvents_; }
    /// The last shot, as the model was told it.
    const TurnShot& ModelShot() const { return modelShot_; }
    /// Whether the last shot's counts and verdict are the model's: those of every turn, a colour shot's or a
    /// bought booster's, whose draws before the verdict the scene has all played. Where it had to draw for
    /// itself, it keeps its own.
    bool IsModelTurn() const { return isModelTurn_; }
    /// The counts that the level has kept so far, as the model keeps them.
    TurnTallies RunningTallies() const;
    /// What chance made happen at a cell in the model, for the scene to play in place of a draw of its own.
    std::optional<TurnEvent> PlayDrawn(TurnEvent::What what, Cell cell,
                                       const std::function<bool(const TurnEvent&)>& fits = {}) override;
    std::optional<TurnEvent> PlayNextDrawn(const std::function<bool(const TurnEvent&)>& belongs,
                                           const std::function<bool(const TurnEvent&)>& fits) override;
    /// The pace at which the scene plays a turn of the running level.
    PaceRules RunningPace() const;
    /// What a won level comes to once its closing is over, known from the verdict on: the model's win with
    /// the bonus of every shot left, whatever the closing that the scene plays comes to.
    int FinalScore() const;

    // Playing.cpp: the player of the model's events

    /// Seconds since the last shot landed, by the game's steps: the moment of the events that are due now.
    float SincePlayStart() const;
    /// Whether the player has shown that event of the last shot (its index in `TurnEvents()`).
    bool IsPlayed(size_t event) const;
    /// Shows out of its moment the first event not shown yet that `belongs`, as the view of its cell plays
    /// it; nothing when there is none. The player then skips it.
    std::optional<TurnEvent> TakeEvent(const std::function<bool(const TurnEvent&)>& belongs);
    void PlayBonus(Cell cell, Vec2 position) override;

    // GameLogic.cpp: what the board asks about the launcher and the screen

    float LauncherHeight() const override;
    Bubble* LastShotBubble() const override;
    Vec2 LastShotDir() const override;
    std::optional<Vec2> AimLineEnd() const override;
    void BubbleCloneToFalling(Bubble& bubble) override;
    void CollectDiamond(Vec2 from) override;

private:
    enum class Phase { Over, Flying, Resolving };

    /// The collect item that a diamond counts as.
    static constexpr std::string_view kDiamondItem = "YellowDiamond";
    /// How long a bubble that is replaced on the spot stays out of its pool.
    static constexpr float kQuickReturn = 0.1f;

    /// A tile record, and what records leave out or do not compare.
    struct SavedCell {
        TilePtr tile;
        CoverType cover = CoverType::None;
        int coverState = 0;
        bool holdsFriend = false;
        bool holdsDiamond = false;
        /// Whether its cover shows; a beetle hides the leaf under it for a shot beside it.
        bool isCoverShown = false;

        bool operator==(const SavedCell& other) const;
    };

    /// What the scene keeps of a shot for its undo, beside the model from before it.
    struct Tallies {
        int greatShot = -1;
    };

    struct Snapshot {
        std::vector<std::vector<SavedCell>> saveTiles;
        int saveGroundRow = 0;
        float saveScrollPos = 0;
        Tallies tallies;

        SavedCell At(Cell cell) const;
    };

    // GameLogic.cpp
    void OnCreate() override;
    void OnDestroy() override;
    void LockInput();
    void UnlockInput();
    /// Whether the bubble hangs in its cell, and is not on its way out.
    bool IsHanging(const Bubble* bubble) const;
    bool IsExploding(const Bubble* bubble) const;
    /// Empties its cell. The bubble goes on knowing which that was.
    void Lift(Bubble& bubble);
    /// Empties its cell for good.
    void TakeOffBoard(Bubble& bubble);

    // Start.cpp
    Routine PlayIntro(float delay);
    void TutorialProcess(Action onComplete);

    // Seeding.cpp
    void SeedStartingBoosters();
    /// Lays the jolts on the first hosts, rainbow before flash, and diamonds on the rest.
    Routine eMakeJoltNcollectItem(std::vector<Ref<ColorBubble>> hosts, int rainbowJolts, int flashJolts);

    // Reports.cpp
    void SendPlayLog(bool isGameStart, bool isComplete, bool isFirstPlay) const;

    // Turn.cpp
    void NoteStop(Bubble& shot, Bubble* touched);
    bool IsFreeForShot(Cell cell) const;
    Cell NearestFreeCell(Vec2 position) const;
    Routine ResolveShot(Ref<Bubble> shot);
    Routine CloseComboWindow();
    bool IsResolving() const { return phase_ == Phase::Flying || work_.Any(); }
    Routine ScrollWhenAtRest();
    void OnScrollComplete();

    // Landing.cpp
    Routine RunPostShootingLogic(Ref<Bubble> shot);
    Routine Swallow(Ref<Bubble> shot, Vec2 hole);
    /// Whether the model let the shot fall as the slime bombs beside it burst, which the player shows.
    bool BurstSlimeBombs(ColorBubble& shot);
    /// Tells whether the shot is spent: it has set off what acts after the scroll, and falls.
    bool ResolveColorShot(ColorBubble& shot);
    /// Sets off the shot's group as the model set it off, or the roped blockers beside a shot without one.
    void PopShotsGroup(ColorBubble& shot);
    /// Both show at once the peels of the leaves beside the shot, or beside a popped group, that the model
    /// noted and that the player has not shown yet. Nothing calls them: the player shows each at its moment.
    void ResolveTouchedLeafs(Bubble& shot);
    void ResolvePopLeafs(const BubbleList& matches);

    // Popping.cpp
    void ExplodeInTurn(Bubble& bubble, bool transformVoids);

    // Removal.cpp
    bool SurvivesHit(Bubble& bubble);
    void OnColorBubbleDestroyed(ColorBubble& bubble, bool transformVoids);
    Routine PopSpineAfterDestroy(Ref<Bubble> bubble);
    Routine PlusMinusBubbleCheckGoal(float popSeconds);

    // Floating.cpp
    Routine RemoveFloatingBubblesCoroutine(Action onComplete);
    /// As the model's island is about to fall: its bubble at that cell shows that it is coming loose.
    void ShowLoose(const TurnEvent& loose);
    /// Drops the bubble that the model says came loose there, as its kind falls; false while the bubble
    /// for that cell is still flying to it, and is to drop once it hangs there.
    bool PlayLoose(const TurnEvent& loose);
    Routine JudgeAfterFall();

    // Turn.cpp (acts4): the falls that are no island's
    /// The model's `Fell` of a bubble outside any island, at its moment: the shot that slime bombs left
    /// hanging from nothing, a shot spent on what acts after the scroll. It drops as its kind falls.
    void PlayFell(const TurnEvent& fell);
    /// Drops those of the tiles that the model let fall outside any island, as the board does at a win: each
    /// plays one `Fell` of its cell that has not been shown yet. What the model did not drop stays.
    void DropAll(const BubbleList& tiles);
    /// The model's `Fell` of the shot that it dropped for the slime bombs that the shot broke, before
    /// anything else came of it; null where it did not. The landing plays it, once the bombs have burst.
    const TurnEvent* ShotDroppedByBombs() const;
    /// The model's first `Fell` of the bubble at `cell` outside any island, whose push drops the shot when
    /// the landing lets it fall; a fall with no push where the model let none fall there.
    TurnEvent FallOf(Cell cell) const;

    // Gains.cpp (acts3): the shots that a turn gives or takes
    /// The model's `ShotsGained` event: a plus's or a minus's at once, a counter's once its count has flown.
    void PlayShotsGained(const TurnEvent& gained);
    /// Shots that the turn gives or takes, until its counts are the model's.
    void GainShots(int count);

    // Boosters.cpp
    /// The boosters of that moment (the kinds' table's) that the model has set off by now, or queued for
    /// after the scroll, and the scene has yet to play, in the model's order; with `withTurned`, the whites
    /// that it turned too.
    std::vector<Ref<BoosterBubble>> BoostersSetOffNow(ActivateType moment, bool withTurned) const;
    /// Whether the model set the booster off, or queued it for after the scroll, by what `cause` fits (the
    /// event that its `TurnEvent::cause` names: the aim of another booster at it, or its own pop), and the
    /// scene has yet to play that.
    bool IsSetOffBy(const BoosterBubble& booster, const std::function<bool(const TurnEvent&)>& cause) const;
    /// Whether the model queued the booster for after the scroll by now, and the scene has yet to play it.
    bool IsQueuedNow(const BoosterBubble& booster) const;
    float PauseBefore(const TurnEvent& onceATurn) const override;
    /// Both set off the boosters beside the shot that the model set off by its touch; the shot goes as its
    /// own pop says.
    bool ResolveTouchedBoosterBubbles(Bubble& shot);
    bool ResolveTouchedAfterPopBoosterBubbles(Bubble& shot);
    void Resolve3MatchedBoosterBubbles(Bubble* shot, BubbleList& matches, ActivateType moment);
    void Resolve3MatchedBoosterBubbles(Bubble* shot, BoosterBubble& booster, BubbleList& matches);
    void TurnToColor(BoosterBubble& white, ColorBubbleType color);
    void FireChainedBooster(BoosterBubble& booster);
    void ResolveBoughtBooster(PurchasableBoosterBubble& shot);
    void ShowBlast(PurchasableBoosterBubble& shot, const BubbleList& targets);

    // Blockers.cpp
    /// The blockers beside it whose line of the kinds' table answers yes.
    std::vector<Ref<BlockerBubble>> BlockersBeside(const Bubble& bubble,
                                                   bool (*rule)(const BlockerRule&)) const;
    /// The blockers beside the shot that the model broke by its touch break, as the first of their pops
    /// comes due.
    void ResolveTouchedBlockerBubbles(Bubble& shot);
    /// A mine pops, as the player shows the model's pop: the bubbles around it take the colours that the
    /// model drew for them.
    void ResolveMineBubbles(const BlockerBubble& mine);
    /// The voids beside a colour bubble that goes, which the model filled with a colour as it went, each
    /// replaced by a bubble of that colour.
    std::vector<Ref<ColorBubble>> TransformVoidBubbles(ColorBubble& bubble);
    void FillVoidsBeside(ColorBubble& bubble);

    // Covers.cpp (covers3): the model's peels and changes, played on the bubbles of their cells
    /// A cover came off or took a touch, as the model says, unless the booster whose rule peeled it or the
    /// hit that it took in its bubble's place plays it.
    void PlayPeeled(const TurnEvent& peeled);
    /// A bubble or a blocker changed as the model says: a mummy unwrapped, ice that is to melt, a leaf that a
    /// beetle hides.
    void PlayChanged(const TurnEvent& changed);
    /// Shows a peel on the bubble of its cell, where that still wears the cover.
    void ShowPeel(const TurnEvent& peeled);
    /// A colour that the model drew for a bubble around mines that went, the `index`th of its events.
    void PlayRecoloured(const TurnEvent& recoloured, size_t index);
    /// Lays the slime that the model spread from the bomb as it popped, as the bomb's pop plays.
    void PlaySlimeOf(const BlockerBubble& bomb);
    /// Whether the model took a hit on the bubble in its place, as a cover, a shield or a half of two
    /// colours does: then it plays that, and the bubble stays.
    bool TakesHitInPlace(Bubble& bubble);

    // Covers.cpp, Removal.cpp (covers4): helmets, friends, diamonds and jolts, as the model's events say
    /// A helmet that the model opened to the landing, or shut, does so.
    void PlayHelmet(const TurnEvent& changed);
    /// A white that the model turned into a bubble of the shot's colour.
    void PlayWhite(const TurnEvent& changed);
    /// The friend that the model freed from the bubble at its cell flies to the goal's counter.
    void PlayFreed(const TurnEvent& freed);
    /// The friend that the model freed from this bubble as it leaves, unless that has played already.
    void FreeFriendOf(ColorBubble& bubble, bool holdsInput);
    /// The diamond that the model collected from the bubble at its cell flies to its counter.
    void PlayCollected(const TurnEvent& collected);
    /// The diamond of a bubble that leaves, where the model collected it and that has not played yet.
    void CollectDiamondOf(ColorBubble& bubble);
    /// A bubble under a jolt that the model queued for after the scroll leaves its cell for the queue.
    void PlayQueued(const TurnEvent& queued);

    // Covers.cpp, Blockers.cpp (mines5): the colours that chance gave, in the model's order
    /// A colour that chance gave a bubble: around mines that went, or by a booster's rule (a paint's).
    bool IsRecolour(const TurnEvent& event) const;
    /// Whether a booster's rule gave it, rather than mines that went.
    bool IsBoostersRecolour(const TurnEvent& event) const;
    /// Forgets what was due of the turn before.
    void StartRecolours();
    /// The `index`th event, a recolour, has come due: a booster's as the player reaches its moment, a
    /// mine's with the mine's pop. Every recolour that is due plays, in the model's order, up to the first
    /// that is not due yet, so that what comes due early waits for what the model gave before it.
    void RecolourDue(size_t index);
    /// Plays the recolours that are due, in order, up to the first that is not, or whose bubble has a hit
    /// from before it still to play.
    void PlayRecolours();
    /// Whether a hit on the cell, before the `before`th event, is still to be played by the scene.
    bool IsHitOwed(Cell cell, size_t before) const;

    // AfterScroll.cpp
    void QueueForAfterScroll(Bubble& bubble);
    void SendSparks(BoosterBubble& source);
    void ActivateFlashJolt(ColorBubble& bubble);

    // Flights.cpp
    Routine eFlyBubble(Ref<Bubble> bubble, Cell target, float duration);
    Routine FlyWithTrail(Ref<Bubble> bubble, Cell target);
    /// The next cell that the model sent what flies from that cell to; nothing when it sent nothing more.
    std::optional<Cell> PlayFlight(Cell from, CoverType cover);
    /// `from` is the cell that it sets off from, where its bubble or its booster hung.
    Routine ActivateSparkCover(Ref<ColorBubble> spark, Cell from, Action onComplete);
    void ActivateFireBallCover(BoosterBubble& fireball);
    Routine SendFireBall(Vec2 from, Cell target);
    Routine ActivateBatCover(Ref<Bubble> bubble);

    // Scoring.cpp
    void CountForGoals(Bubble& bubble);
    void ColorBubbleDestroyCount(const ColorBubble& bubble);
    /// Sends the friend of the bubble to the goal's counter; `freed` says how many the model has freed with
    /// it.
    void FreeFriend(ColorBubble& bubble, const TurnEvent& freed, bool holdsInput);
    void AnnounceGreatShot();

    // Model.cpp
    void BuildModel();
    void ResolveInModel(const Bubble& shot);
    /// The model of the board as it stands, with the counts kept so far and the launcher's colours: what the
    /// next shot is resolved on.
    TurnModel ModelOfBoard() const;
    /// What the model needs of a bought booster's shot: where the aim ended and the line it was launched on.
    void DescribeBoughtShot(const Bubble& shot, TurnShot& turn) const;
    /// The cells around the landing, nearest the point where the aim line ends first.
    std::vector<Cell> NearAim(Cell landing, Vec2 aimed) const;
    /// Once per model turn, when the turn is at rest: every count becomes the model's.
    void TakeModelsCounts();
    /// Takes back the scores of what popped in place at a win that had no shot left, once shots are bought.
    void ForgoPopsInPlaceAtWin();
    /// Writes the model's counts into those that the screen and the goals read.
    void WriteTallies(const TurnTallies& tallies, bool isUndo);
    void UndoInModel();
    /// Whether the scene has played every draw that the model made before its verdict.
    bool IsEveryDrawPlayed() const;

    // Playing.cpp
    /// Where the player has got to in the last shot's events.
    struct EventCursor {
        /// A part of the list: from the landing, or from a `Scrolled` event on. Its events' indices in the
        /// order of their moments, how many of them have come due, and the frames by which the scene's
        /// scroll came later than the model's moment (none until that scroll has ended).
        struct Part {
            /// Its `Scrolled` event.
            size_t scrolled = 0;
            std::vector<size_t> byMoment;
            /// The hits of its sequences of pops.
            int hits = 0;
            size_t next = 0;
            std::optional<int64_t> shift;
        };
        std::vector<Part> parts;
        /// The part of each event.
        std::vector<size_t> partOf;
        std::vector<bool> played;
        /// The loose bubbles that have shown that they are coming loose.
        std::vector<bool> shownLoose;
        /// Loose bubbles still flying to the cell that they come loose from.
        std::vector<size_t> waiting;
        int64_t startFrame = 0;
        /// The entries of the after-scroll queue that the scene has set going in this turn.
        int actsStarted = 0;
        /// The index of the verdict, or of the first thing that acts once the turn is judged.
        size_t verdict = 0;
        /// The hits still to show of the parts that have come due, and the last hit of each sequence.
        int hitsLeft = 0;
        std::map<int, size_t> lastHitOf;
        /// The events up to which the ice that the model's searches reached is marked to melt.
        size_t iceMarked = 0;
        /// Of the sequences that a booster sets off: the index of its aim, and the frame at which the scene
        /// set it off. The hits that wait for that.
        std::map<int, size_t> setOffBy;
        std::map<int, int64_t> setOffAt;
        std::vector<size_t> heldBack;
        /// The sequences that have shown a hit, and so wait after each.
        std::set<int> hasWaited;
        /// The pops outside a sequence that have come due in this frame, to show at its end.
        std::vector<size_t> popsDue;
        /// Held while hits are left to show.
        PendingWork::Ticket hitsHeld, popsHeld;
        PendingWork::Ticket scoresOwed;
        /// The scroll waits for the islands that the model let go before it.
        PendingWork::Ticket fallsOwed;
        RoutineHandle routine;
        /// Holds the turn for the void chain under way (`ChainVoids`).
        RoutineHandle chaining;
    };
    /// From the landing: shows each event of the model's list at its moment.
    void StartPlaying();
    void StopPlaying();
    /// A part with that many hits has come due: they hold the turn until the last of them is shown.
    void HoldHits(int hits);
    /// The index of the `Scrolled` event that ends the part of that event, or the end of the list.
    size_t EndOfPart(size_t event) const;
    /// The frames since the landing.
    int64_t PlayFrame() const;
    /// The frame of the walk at which that event is due: its moment, counted from the end of the scene's
    /// scroll that it follows; none while that scroll is still to end.
    int64_t DueFrame(size_t event) const;
    /// What follows the model's scrolls up to that one (1 for the turn's, then one for each entry of the
    /// after-scroll queue but the first) comes due from now.
    void PlayFromScroll(size_t scroll);
    /// The scene's scroll of the turn has ended.
    void OnTurnScrolled();
    /// The scene sets going the next entry of the after-scroll queue.
    void OnAfterScrollAct();
    /// Shows what has come due; false once nothing is left to show.
    bool PlayDue();
    /// Whether a bubble that the model lets go by that frame has still to be dropped.
    bool IsLooseDue(int64_t by) const;
    Routine PlayModelEvents();
    bool IsPlayedByMoment(size_t index) const;
    void PlayEvent(const TurnEvent& event);
    void PlayScored(const TurnEvent& scored);
    /// Where a score shows: at its cell, or at the launcher where its bubble fell.
    Vec2 ScorePosition(const TurnEvent& scored) const;

    // Landing.cpp, Popping.cpp: the player of the landing, the bursts, the swallow and the pops
    /// The shot has landed: a two-colour one matches as the half that the model drew.
    void PlayLanded(const TurnEvent& landed);
    /// A shell that the shot flew through bursts, before the shot takes its cell.
    void PlayBurst(const TurnEvent& burst);
    /// A black hole swallows the shot: it shrinks into the hole and goes.
    void PlaySwallowed(const TurnEvent& swallowed);
    /// A hit of a sequence of pops, before the scroll or after it, at its moment: the bubble there pops, or
    /// does what its cover and kind make of a hit. The last of its sequence lets what came loose fall.
    void PlayHit(const TurnEvent& hit);
    /// A pop or a hit outside a sequence, at its moment: what the shot broke or set off, what went off, a
    /// mine, what a fireball's copy struck (which a cover, a shield or a half of two colours may take, or a
    /// cover that waits for the scroll may queue). It shows at the end of the frame (`PlayPopsDue`).
    void PlayPopped(const TurnEvent& popped);
    /// The bubble at the cell of each pop that has come due pops, unless the scene has popped it already,
    /// as it plays a burst or a booster.
    void PlayPopsDue();
    /// The hit whose pop set off that event at once, as a mine beside it, as the model names it
    /// (`TurnEvent::cause`); nothing for what no hit set off.
    std::optional<size_t> CauseOf(size_t event) const;
    /// Whether the player shows it as a pop or a hit outside a sequence.
    static bool IsPoppedOutside(const TurnEvent& event);
    /// Shows at once the pops outside a sequence that a hit, just shown, set off.
    void PlayPopsOf(size_t hit);
    /// The bubble at the pop's cell takes it, unless the scene has played it already.
    void PopNow(size_t index);
    /// After the last hit of a sequence: what came loose falls, and what flies lands.
    Routine AfterSequence(bool popsAtOnce);
    // flash5: a booster that goes off at nothing.
    /// A booster popped in a sequence that finds nothing to hit still runs its own sequence, of itself
    /// alone: it starts in the next frame, pops nothing, and rests as any sequence does.
    Routine AfterSequenceOfNothing();
    /// Each wait between two pops of a sequence is shorter than the one before it, down to the shortest.
    void SpeedUpPops();
    /// Marks to melt the ice that the model's colour searches reached, in its events up to that index.
    void MarkModelsIce(size_t upTo);
    void PlayHitNow(size_t index);
    /// Whether the hits of that sequence wait for the scene to set off the booster that sets it off.
    bool IsHeldBack(int sequence);
    /// Plays the hits held back whose boosters have gone off since.
    void PlayHeldBack();
    /// The scene has set off a set of bubbles: the sequences of the boosters that went off may pop.
    void NoteSetOff();

    // Goals.cpp
    bool CanJudge() const;
    const LevelGoal* FirstOpenGoal() const;
    Routine JudgeWhenPossible();
    void Win();
    void Lose();
    Routine OpenWinPopupAfterPause();

    // Undo.cpp
    static SavedCell SaveCell(const Bubble* bubble);
    Tallies SaveTallies() const;
    Routine eUndo(Snapshot saved);
    void RestoreTallies(const Tallies& saved);
    Routine RestoreCell(Cell cell, SavedCell saved);
    void DropSnapshot();

    PlayScreen* gameScreen = nullptr;
    Ref<Playfield> playfield;
    Ref<GameScroll> gameScroll;
    Ref<PlayerBubbles> playerBubbles;
    Ref<BubbleFactory> bubbleFactory;
    Ref<FxPool> fxPool;
    Ref<Label> FireBallComboTextObj;

    /// Replies from the screen are bound to this, so that none reaches into the next attempt.
    std::unique_ptr<Referent> attempt_ = std::make_unique<Referent>();
    int locksHeld_ = 0;

    Phase phase_ = Phase::Over;
    PendingWork work_, explosions_, voidChains_, scoring_;
    RoutineHandle scrollRequest_, goalCheck_;

    std::optional<Cell> landedCell_;
    std::vector<Cell> burstCells_;
    Ref<Bubble> lastTouchedBubble;
    bool didBubbleCollideWithTop = false;
    /// The pass-through blockers on the path that the present shot was fired along.
    BubbleList EmptyBubbles;
    /// The wait between two pops, which shrinks through a turn.
    float bubbleBombSeqDelayAcc = 0.2f;

    BubbleList scrollAfterActionBubble;
    BubbleList flying_;

    /// 0 from the landing until the combo window closes, then 1; every scored bubble adds one.
    int thisTurnMatchCount = 0;
    int scoreCombo = 0;
    int fireballCombo = 0;
    int shoot_cnt_for_GreatShot = -1;

    std::optional<Snapshot> snapshot_;
    /// What is still falling from a shot that was taken back scores nothing.
    bool isShotUndone_ = false;
    /// The shots that the present turn has gained, which an undo takes back.
    int shotsGained_ = 0;
    /// The shots bought while the present turn played out, which the model's counts keep.
    int shotsBought_ = 0;

    TurnModel model_;
    /// As it was before the last shot, for the undo.
    std::optional<TurnModel> modelBeforeShot_;
    std::vector<TurnEvent> modelEvents_;
    /// Which of the model's events the scene has played in place of a draw.
    std::vector<bool> drawPlayed_;
    /// Which recolours have come due (mines5), and the first that has not been played.
    std::vector<bool> recolourDue_;
    size_t recolourNext_ = 0;
    TurnShot modelShot_;
    /// The shot in flight spent the fireball gauge.
    bool spendsFireballGauge_ = false;
    EventCursor cursor_;
    bool isModelTurn_ = false;
    /// The model has resolved a shot whose counts have not been taken yet.
    bool isModelDue_ = false;
};

}  // namespace Corvalis
