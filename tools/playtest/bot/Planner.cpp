/*
 * Chooses the launcher's next shot by sweeping the aim, playing a shot into each reachable cell on
 * a model of the rules, and adding a discounted best follow-up for the few that score highest.
 * Paths are traced on a Level and outcomes on a TurnModel, so the two halves of a Board have to
 * describe the same position. PlanShot therefore brings the obstacles up to date before it
 * searches again from a short-listed shot.
 */
#include "playtest/bot/Planner.h"

#include <map>

#include "board/bubbles/ColorBubble.h"
#include "board/grid/ScreenLayoutInfo.h"
#include "play/aim/BubCollision.h"
#include "play/aim/Shooter.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/bot/RunningModel.h"
#include "playtest/bot/ShotValue.h"

using namespace Corvalis;

namespace {

constexpr float kFineTry = 0.5f;
constexpr float kRoughTry = 2;
/// The shots whose follow-up is looked at.
constexpr size_t kShortList = 6;
/// What is put off may not come about.
constexpr float kFollowUpShare = 0.7f;

/// A board to think on: the rules' model, and the obstacles that a path meets.
struct Board {
    TurnModel model;
    Level obstacles;
};

struct Candidate {
    PlannedShot shot;
    // Points into the vector that PlanShot holds, which must outlive the candidates and not grow
    // meanwhile.
    const Reach* reach = nullptr;
    /// The model after the shot; the obstacles follow it only for the shots whose follow-up is looked at.
    TurnModel after;
    float worth = 0;
};

void AddCandidates(const std::vector<Reach>& reaches, const Board& board, const ShotValue::Start& start,
                   const ShotValue& value, ColorBubbleType color, bool swaps,
                   std::vector<Candidate>& candidates) {
    for (const Reach& reach : reaches) {
        Candidate& candidate =
            candidates.emplace_back(Candidate{{swaps, reach.degrees}, &reach, board.model});
        candidate.worth = value.Play(start, candidate.after, reach, color);
    }
}

float BestWorth(const Board& board, const ShotValue& value, ColorBubbleType color) {
    const ShotValue::Start start = value.From(board.model);
    // Starting at 0 means that a follow-up that could only lose worth counts as none, as does a
    // board with no reachable cell.
    float best = 0;
    TurnModel trial;
    for (const Reach& reach : ReachableCells(board.obstacles, kRoughTry)) {
        trial = board.model;
        best = std::max(best, value.Play(start, trial, reach, color));
    }
    return best;
}

}  // namespace

std::vector<Reach> ReachableCells(const Level& level, float degreesPerTry) {
    struct Run {
        // A width of -1 stands for no run yet, so that even a single try, of width 0, replaces it.
        float first = 0, last = -1;
    };
    BubCollision collision(level, BubCollision::Init(kBubbleSize / 2));
    const float flattest = Shooter::Inst->MaxAngle + kFineTry;
    std::map<Cell, Run> widest;
    Cell runCell;
    Run run;
    for (float degrees = flattest; degrees <= 180 - flattest; degrees += degreesPerTry) {
        const AimInfo aim = collision.trajectory(PlayerBubbles::Inst->PrimaryPosInUI(), Direction(degrees));
        const Cell cell = aim.trajectoryInfo.back().nonDraw ? kNoCell : collision.LandingCell();
        if (std::exchange(runCell, cell) != cell) run.first = degrees;
        run.last = degrees;
        Run& best = widest[cell];
        // Only the widest unbroken run counts: a cell hit from 40 to 42 degrees and again from 60
        // to 61 keeps the first, and is aimed at 41.
        if (run.last - run.first > best.last - best.first) best = run;
    }
    widest.erase(kNoCell);

    std::vector<Reach> reaches;
    for (const auto& [cell, best] : widest) {
        Reach& reach = reaches.emplace_back(Reach{cell, (best.first + best.last) / 2});
        // Traced again at the chosen angle, because the shells crossed depend on the path and the
        // sweep has since moved on.
        collision.trajectory(PlayerBubbles::Inst->PrimaryPosInUI(), Direction(reach.degrees));
        for (const Bubble* shell : collision.CrossedEmpties()) reach.shells.push_back(shell->GetCell());
    }
    return reaches;
}

PlannedShot PlanShot() {
    // Thinking ahead draws from the rules' chance, which the game must have to itself.
    const KeepChance keep;
    const ColorBubble* primary = PlayerBubbles::Inst->PrimaryBubble();
    const ColorBubble* secondary = PlayerBubbles::Inst->SecondaryBubble();
    Board board{ModelOfRunningLevel(), *GameLogic::Inst->level};
    // Room for this shot and the next.
    for (int shot = 0; shot < 2; ++shot) board.obstacles.AddBottomRow();
    const ShotValue value(board.model);
    const std::vector<Reach> reaches = ReachableCells(board.obstacles, kFineTry);

    const ShotValue::Start start = value.From(board.model);
    std::vector<Candidate> candidates;
    candidates.reserve(2 * reaches.size());
    AddCandidates(reaches, board, start, value, primary->Type, false, candidates);
    if (secondary && secondary->Type != primary->Type)
        AddCandidates(reaches, board, start, value, secondary->Type, true, candidates);
    if (candidates.empty()) return {};

    // Stable, so that on equal worth the unswapped colour, which was added first, stays ahead;
    // max_element below also returns the first of equals.
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::worth);
    const std::span shortList(candidates.data(), std::min(candidates.size(), kShortList));
    for (Candidate& candidate : shortList) {
        const ColorBubble* next = candidate.shot.swapsFirst ? primary : secondary;
        if (!next) continue;
        // The model is moved out, so after this only the candidate's shot and worth may be read.
        Board after{std::move(candidate.after), board.obstacles};
        ShotValue::Follow(after.obstacles, after.model, *candidate.reach);
        // A shot worth 6 with a follow-up of 4 totals 8.8, and beats one worth 7 with a follow-up
        // of 2, at 8.4.
        candidate.worth += kFollowUpShare * BestWorth(after, value, next->Type);
    }
    return std::ranges::max_element(shortList, {}, &Candidate::worth)->shot;
}
