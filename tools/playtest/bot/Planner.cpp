#include "playtest/bot/Planner.h"

#include <map>

#include "board/bubbles/ColorBubble.h"
#include "board/grid/ScreenLayoutInfo.h"
#include "play/aim/BubCollision.h"
#include "play/aim/Shooter.h"
#include "play/launcher/PlayerBubbles.h"
#include "playtest/bot/BoardModel.h"

using namespace Corvalis;

namespace {

constexpr float kFineTry = 0.5f;
constexpr float kRoughTry = 2;
/// The shots whose follow-up is looked at.
constexpr size_t kShortList = 6;
/// What is put off may not come about.
constexpr float kFollowUpShare = 0.7f;

struct Candidate {
    PlannedShot shot;
    BoardModel after;
    float worth = 0;
};

void AddCandidates(const std::vector<Reach>& reaches, const BoardModel& board, ColorBubbleType color,
                   bool swaps, std::vector<Candidate>& candidates) {
    for (const Reach& reach : reaches) {
        Candidate& candidate = candidates.emplace_back(Candidate{{swaps, reach.degrees}, board});
        candidate.worth = candidate.after.Play(reach, color);
    }
}

float BestWorth(const BoardModel& board, ColorBubbleType color) {
    float best = 0;
    for (const Reach& reach : ReachableCells(board.Obstacles(), kRoughTry))
        best = std::max(best, BoardModel(board).Play(reach, color));
    return best;
}

}  // namespace

std::vector<Reach> ReachableCells(const Level& level, float degreesPerTry) {
    struct Run {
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
        if (run.last - run.first > best.last - best.first) best = run;
    }
    widest.erase(kNoCell);

    std::vector<Reach> reaches;
    for (const auto& [cell, best] : widest) {
        Reach& reach = reaches.emplace_back(Reach{cell, (best.first + best.last) / 2});
        collision.trajectory(PlayerBubbles::Inst->PrimaryPosInUI(), Direction(reach.degrees));
        for (const Bubble* shell : collision.CrossedEmpties()) reach.shells.push_back(shell->GetCell());
    }
    return reaches;
}

PlannedShot PlanShot() {
    const ColorBubble* primary = PlayerBubbles::Inst->PrimaryBubble();
    const ColorBubble* secondary = PlayerBubbles::Inst->SecondaryBubble();
    const BoardModel board;
    const std::vector<Reach> reaches = ReachableCells(board.Obstacles(), kFineTry);

    std::vector<Candidate> candidates;
    AddCandidates(reaches, board, primary->Type, false, candidates);
    if (secondary && secondary->Type != primary->Type)
        AddCandidates(reaches, board, secondary->Type, true, candidates);
    if (candidates.empty()) return {};

    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::worth);
    const std::span shortList(candidates.data(), std::min(candidates.size(), kShortList));
    for (Candidate& candidate : shortList) {
        const ColorBubble* next = candidate.shot.swapsFirst ? primary : secondary;
        if (next) candidate.worth += kFollowUpShare * BestWorth(candidate.after, next->Type);
    }
    return std::ranges::max_element(shortList, {}, &Candidate::worth)->shot;
}
