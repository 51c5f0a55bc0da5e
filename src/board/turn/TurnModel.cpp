// The turn, step by step: where the shot lands, what it sets off, what pops and falls, what waits for the
// scroll, what acts once a turn, and the verdict. What each kind does is in KindRules.cpp.

#include "board/turn/TurnModel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "board/grid/ListShuffle.h"
#include "board/turn/KindRules.h"
#include "engine/core/Random.h"

namespace Corvalis {

namespace {

constexpr size_t kMinMatch = 3;
/// Rings around its centre beyond which a sequence's order stops; what lies further pops last.
constexpr int kMostRings = 50;
/// How far a slime bomb's slime reaches.
constexpr int kSlimeReach = 4;
constexpr int kFireBallTargets = 3;
/// The rows of the view that the scroll keeps free below the lowest bubbles.
constexpr int kRowsBelowView = 2;
/// The bubbles that the launcher holds ready: the one loaded and the next.
constexpr int kLoadedBubbles = 2;

using What = TurnEvent::What;

/// Steps between two cells of the offset grid.
int Distance(Cell a, Cell b) {
    const auto cube = [](Cell c) { return std::array{c.column - (c.row - (c.row & 1)) / 2, c.row}; };
    const auto [ax, az] = cube(a);
    const auto [bx, bz] = cube(b);
    const int dx = ax - bx, dz = az - bz;
    return std::max({std::abs(dx), std::abs(dz), std::abs(dx + dz)});
}

bool Holds(const std::vector<Cell>& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

}  // namespace

void TurnModel::NoSuchCell() {
    throw std::out_of_range("No such cell in the turn model");
}

std::vector<Cell> TurnModel::Everything() const {
    std::vector<Cell> all;
    all.reserve(cells_.size());
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < RowWidth(row); ++column) {
            if (cells_[Index({row, column})].IsPresent()) all.push_back({row, column});
        }
    }
    return all;
}

int TurnModel::Ground() const {
    for (int row = Rows() - 1; row >= 0; --row) {
        for (int column = 0; column < RowWidth(row); ++column) {
            if (At({row, column}).IsPresent()) return row + 1;
        }
    }
    return 0;
}

bool TurnModel::HasColorBubbles() const {
    return std::ranges::any_of(cells_, &TurnCell::IsColor);
}

bool TurnModel::IsMatch(ColorBubbleType shoot, ColorBubbleType hang) {
    if (hang == ColorBubbleType::NONE || shoot == ColorBubbleType::NONE) return false;
    if (!ColorBubbleTypeUtill::isTwoColor(hang)) return shoot == hang;
    const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(hang);
    return shoot == first || shoot == second;
}

ColorBubbleType TurnModel::DrawColor() const {
    if (colors_.empty()) return ColorBubbleType::Blue;
    return colors_[static_cast<size_t>(Random::Rules().Range(0, static_cast<int>(colors_.size())))];
}

void TurnModel::RefreshColors() {
    // Those of the rows that the screen shows up from the ground, in the order in which they first appear;
    // then each colour that a goal still wants, though none of it is left there.
    colors_.clear();
    const auto add = [this](ColorBubbleType color) {
        if (std::ranges::find(colors_, color) == colors_.end()) colors_.push_back(color);
    };
    for (int row = FirstRowInReach(); row < Rows(); ++row) {
        for (int column = 0; column < RowWidth(row); ++column) {
            const TurnCell& cell = cells_[Index({row, column})];
            if (!cell.IsColor()) continue;
            if (!ColorBubbleTypeUtill::isTwoColor(cell.color)) {
                add(cell.color);
            } else if (cell.color != ColorBubbleType::NONE) {
                const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(cell.color);
                add(first);
                add(second);
            }
        }
    }
    for (const TurnGoal& goal : goals_) {
        const auto color = static_cast<ColorBubbleType>(goal.type);
        if (goal.kind == TurnGoal::Kind::Color && tallies_.ColorsGone(color) < goal.amount) add(color);
    }
}

void TurnModel::AddBottomRow() {
    cells_.resize(cells_.size() + static_cast<size_t>(columns_));
}

void TurnModel::Put(Cell cell, const TurnCell& content) {
    while (cell.row >= Rows()) AddBottomRow();
    At(cell) = content;
}

// The colour group.

std::vector<Cell> TurnModel::GroupOf(Cell start, ColorBubbleType color) {
    std::vector<Cell> matches, slimes;
    const auto search = [&](auto& self, Cell from) -> void {
        std::vector<Cell> candidates, held;
        bool found = false;
        for (const Cell next : Around(from)) {
            TurnCell& cell = At(next);
            if (!cell.IsColor()) continue;
            const MatchRule rule = RuleOf(cell.cover).match;
            if (rule == MatchRule::Stops || (rule == MatchRule::StopsWhenShut && cell.coverState == 0))
                continue;
            if (rule == MatchRule::Melts) MarkToMelt(next);
            if (!IsMatch(color, cell.color)) continue;
            candidates.push_back(next);
            if (matches.empty() && rule == MatchRule::JoinsAtThree) {
                held.push_back(next);
            } else {
                found = true;
            }
        }
        for (const Cell next : Around(from)) {
            const TurnCell& mirror = At(next);
            // A mirror shut away under its cover lends nothing, as a bubble there matches nothing.
            const MatchRule rule = RuleOf(mirror.cover).match;
            const bool isShut =
                rule == MatchRule::Stops || (rule == MatchRule::StopsWhenShut && mirror.coverState == 0);
            if (mirror.piece == Piece::Booster && RuleOf(mirror.booster).lendsColor && !isShut &&
                IsMatch(color, mirror.color)) {
                candidates.push_back(next);
                found = true;
            }
        }
        for (const Cell cell : held) {
            slimes.push_back(cell);
            std::erase(candidates, cell);
        }
        if (!found) return;
        if (!Holds(matches, from) && RuleOf(At(from).cover).match != MatchRule::Stops)
            matches.push_back(from);
        for (const Cell next : candidates) {
            // Ice ends the search there, a mirror's as a bubble's.
            if (RuleOf(At(next).cover).match == MatchRule::Melts) {
                MarkToMelt(next);
                continue;
            }
            if (!Holds(matches, next)) self(self, next);
        }
    };
    search(search, start);
    if (!Holds(matches, start)) matches.push_back(start);
    if (matches.size() >= kMinMatch) matches.insert(matches.end(), slimes.begin(), slimes.end());
    return matches;
}

void TurnModel::MarkToMelt(Cell cell) {
    TurnCell& ice = At(cell);
    if (ice.coverState == 1) return;
    ice.coverState = 1;
    Note({What::Changed, cell, kNoCell, 0, 0, ice.color, ice.cover});
}

// One shot.

std::vector<TurnEvent> TurnModel::Resolve(const TurnShot& shot) {
    if (isWon_ || isLost_) return {};
    events_.clear();
    blasts_.clear();
    afterScroll_.clear();
    targetsAtStrike_.reset();
    newFromVoids_.clear();
    chainsVoids_ = false;
    fired_.clear();
    flights_.clear();
    exploding_.clear();
    flightEnds_.clear();
    owed_.clear();
    hitFrames_.clear();
    sequence_ = 0;
    now_ = latest_ = 0;
    popDelay_ = pace.popDelay;
    windowEnd_ = TurnPace::Frames(TurnPace::kPauseBeforeResolving) + TurnPace::Frames(TurnPace::kComboWindow);

    // The launcher's check of the combo: when the last turn scored nothing after its window, it judges that
    // turn at once, and a turn that hit nothing ends the combo; otherwise it waits for this turn.
    checksThisTurn_ = tallies_.turnMatchCount != 1;
    matchCountAtShot_ = tallies_.turnMatchCount;
    if (!checksThisTurn_ && tallies_.popCount + tallies_.fallCount == 0) EndCombo();
    comboAtShot_ = tallies_.scoreCombo;
    spendsGauge_ = shot.spendsGauge && shot.bought == PurchasableBoosterBubbleType::FireBall;
    if (spendsGauge_) tallies_.fireballCombo = 0;
    fireballComboAtShot_ = tallies_.fireballCombo;
    scoreAtShot_ = tallies_.score;
    tallies_.popCount = tallies_.fallCount = 0;
    ++tallies_.totalShots;
    --tallies_.shotsLeft;
    isBoughtShot_ = shot.bought.has_value();
    launcher = {launcher[1], ColorBubbleType::NONE};

    // A mirror shows the colour that is loaded.
    for (TurnCell& cell : cells_) {
        const bool lends = cell.piece == Piece::Booster && RuleOf(cell.booster).lendsColor;
        if (lends && cell.color == ColorBubbleType::NONE && !shot.bought) cell.color = shot.color;
    }
    const int groundAtShot = Ground();
    isMiss_ = shot.landing == kNoCell;
    shotColor_ = shot.bought ? ColorBubbleType::NONE : shot.color;
    if (isMiss_) {
        lastShot_ = kNoCell;
        lastShotColor_ = ColorBubbleType::NONE;
    } else {
        Land(shot);
    }
    now_ = TurnPace::Frames(TurnPace::kPauseBeforeResolving);
    if (isMiss_) {
        // Nothing lands, so nothing pops: the board only settles and passes the turn. A bought booster still
        // leaves the launcher a bubble too many on its last shot.
        if (isBoughtShot_ && tallies_.shotsLeft == 1)
            Score(false, kNoCell, TurnPace::Frames(pace.colorPopSeconds));
    } else if (isBoughtShot_) {
        OpenHelmets(shot.landing);
        if (!FireTouchedBoosters(shot.landing, true)) PeelLeavesBeside(shot.landing);
        ResolveBought(shot);
    } else {
        ResolveColorShot(shot);
    }
    RunBlasts();
    DropIslands();
    LandFireBalls();
    ChainVoids();

    // The board scrolls once the sequences have ended and what came loose has begun to fall.
    now_ = std::max(now_, latest_) + 1;
    // It glides only when the ground has moved while the board is taller than the view; a short board stays
    // against the top.
    if (Ground() != groundAtShot && Ground() > showRow_ - kRowsBelowView)
        now_ += TurnPace::Frames(TurnPace::kScrollSeconds);
    Note({What::Scrolled});
    DropBrokenCovers();
    RunAfterScroll();
    // And what broke after the scroll, once all that waited for it is done.
    DropBrokenCovers();
    SettleScores();
    Judge();
    // The board has settled: what is drawn from now on, as what acts once a turn draws, comes from the
    // colours left.
    RefreshColors();
    // The board still settles after a turn that lost, and what acts once a turn acts on it as on any other:
    // a continue plays on from there. After a win the whole board falls instead.
    if (!isWon_) {
        isPassing_ = true;
        PassTurn();
        SettleScores();
        Judge();
        isPassing_ = false;
    }
    DropBrokenCovers(true);
    RefreshColors();
    return std::move(events_);
}

void TurnModel::DropBrokenCovers(bool isTurnOver) {
    for (TurnCell& cell : cells_) {
        if (RuleOf(cell.cover).touches == 0 || cell.coverState != 0) continue;
        // One still in its clip is there for what acts at once, as the turn passes.
        if (!isTurnOver && cell.coverLeavesAt > now_) continue;
        cell.cover = CoverType::None;
        cell.coverLeavesAt = -1;
    }
}

TurnModel TurnModel::Undone(const TurnModel& beforeShot) const {
    TurnModel undone = beforeShot;
    undone.tallies_.shotsLeft = beforeShot.tallies_.shotsLeft - 1;
    undone.tallies_.totalShots = tallies_.totalShots;
    // A free fireball stays spent, and so does the combo that filled its gauge: given back, it would fill the
    // emptied gauge again with the next combo.
    if (spendsGauge_) undone.tallies_.fireballCombo = 0;
    // The shot stays spent: when it was the last, the goals are judged again, and a board that did not meet
    // them is lost.
    if (undone.tallies_.shotsLeft <= 0) {
        undone.events_.clear();
        undone.Judge();
    }
    return undone;
}

void TurnModel::Land(const TurnShot& shot) {
    for (const Cell shell : shot.shells) {
        if (Has(shell)) Note({What::Burst, shell});
        Destroy(shell, false, false);
    }
    TurnCell content;
    if (shot.bought) {
        content.piece = Piece::Bought;
        content.bought = *shot.bought;
    } else {
        content.piece = Piece::Color;
        content.color = shot.color;
    }
    Put(shot.landing, content);
    lastShot_ = shot.landing;
    lastShotColor_ = shot.bought ? ColorBubbleType::NONE : shot.color;
    // One draw, for the whole shot.
    TurnEvent landed{What::Landed, shot.landing, kNoCell, 0, 0, shot.color};
    if (!shot.bought && ColorBubbleTypeUtill::isTwoColor(shot.color) && shot.color != ColorBubbleType::NONE) {
        const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(shot.color);
        lastShotColor_ = Random::Rules().Range(0, 2) == 0 ? first : second;
        landed.isChance = true;
        landed.matched = lastShotColor_;
    }
    Note(landed);
}

void TurnModel::OpenHelmets(Cell landing) {
    // Those beside the landing are open, and every other is shut; each that this opens or shuts says so.
    const CellsAround around = Around(landing);
    for (const Cell cell : Everything()) {
        TurnCell& content = At(cell);
        if (!RuleOf(content.cover).opensToAim) continue;
        const int open = std::ranges::find(around, cell) != around.end() ? 1 : 0;
        if (std::exchange(content.coverState, open) == open) continue;
        Note({What::Changed, cell, kNoCell, 0, open, content.color, content.cover});
    }
}

Cell TurnModel::SwallowingHole(const TurnShot& shot, size_t groupSize) const {
    if (shot.bought || groupSize > 2) return kNoCell;
    for (const Cell cell : Around(shot.landing)) {
        const TurnCell& next = At(cell);
        if (next.piece != Piece::Blocker) continue;
        const BlockerRule& rule = RuleOf(next.blocker);
        if (rule.swallows && (!rule.swallowsWhenOpen || next.isOpen)) return cell;
    }
    return kNoCell;
}

void TurnModel::ResolveColorShot(const TurnShot& shot) {
    const Cell landing = shot.landing;
    OpenHelmets(landing);
    std::vector<Cell> group = GroupOf(landing, lastShotColor_);
    if (const Cell hole = SwallowingHole(shot, group.size()); hole != kNoCell) {
        // It goes whole, two colours or one, and counts for the goals, but for no score.
        Note({What::Swallowed, landing, hole});
        CountHit();
        CountGone(At(landing));
        Clear(landing);
        return;
    }
    bool shotFell = false;
    ResolveSlimeBombs(landing, shotFell);
    if (shotFell) return;
    TouchShields(landing);

    std::vector<Cell> roped, ropedBoosters;
    for (const Cell next : Around(landing)) {
        const Piece piece = At(next).piece;
        if (!RuleOf(At(next).cover).holdsIsland) continue;
        if (piece == Piece::Blocker) roped.push_back(next);
        if (piece == Piece::Booster) ropedBoosters.push_back(next);
    }
    // A group's pops take their time: what it sets off goes at once, but the shot in it still touches its
    // neighbours, and the jars beside it break, before anything pops or falls.
    if (!FireTouchedBoosters(landing, false)) {
        PeelLeavesBeside(landing);
        if (Has(landing)) group = GroupOf(landing, lastShotColor_);
        if (Has(landing) && group.size() >= kMinMatch) {
            group.insert(group.end(), roped.begin(), roped.end());
            group.insert(group.end(), ropedBoosters.begin(), ropedBoosters.end());
            const std::vector<Cell> popping = group;
            Blast blast{std::move(group), true, true};
            blast.shotsGroup = blast.cells;
            SetOff(std::move(blast));
            for (const Cell cell : popping) PeelLeavesBeside(cell);
        } else if (!roped.empty()) {
            // Without a group, only the roped blockers go.
            Blast blast{std::move(roped), true, false};
            blast.shotsGroup = blast.cells;
            SetOff(std::move(blast));
        }
    }
    ResolveAfterPopBoosters(landing);
    ResolveTouchedBlockers(landing);
}

void TurnModel::ResolveSlimeBombs(Cell shot, bool& shotFell) {
    bool any = false;
    for (const Cell next : Around(shot)) {
        const TurnCell& cell = At(next);
        if (cell.piece != Piece::Blocker || RuleOf(cell.blocker).touch != BlockerRule::Touch::BreaksColorShot)
            continue;
        BreakByTouch(next, shot);
        any = true;
    }
    if (any && Has(shot) && Around(shot).empty()) {
        Fall(shot);
        shotFell = true;
    }
}

void TurnModel::BreakByTouch(Cell cell, Cell shot) {
    const size_t before = events_.size();
    Destroy(cell);
    const auto popped = std::find_if(
        events_.begin() + static_cast<ptrdiff_t>(before), events_.end(),
        [cell](const TurnEvent& event) { return event.what == What::Popped && event.cell == cell; });
    if (popped != events_.end()) popped->to = shot;
}

void TurnModel::TouchShields(Cell shot) {
    for (const Cell next : Around(shot)) {
        if (At(next).IsColor() && RuleOf(At(next).cover).touches > 0) Peel(next);
    }
}

bool TurnModel::FireTouchedBoosters(Cell shot, bool isBought) {
    bool hasFired = false;
    for (const Cell next : Around(shot)) {
        const TurnCell& cell = At(next);
        if (cell.piece != Piece::Booster || RuleOf(cell.booster).activation != ActivateType::Touch) continue;
        // A binding cover only peels, and the hit is not counted: nothing was destroyed.
        if (RuleOf(cell.cover).takesHit) {
            Peel(next);
            continue;
        }
        Fire(next, isBought ? next : shot);
        hasFired = true;
    }
    // The shot goes at once; what the boosters hit pops in sequence after it. A bought booster's list is
    // taken while those sequences have only begun, and goes at once, before anything falls.
    if (hasFired && !isBought) Destroy(shot);
    if (!isBought) RunBlasts();
    return hasFired;
}

void TurnModel::PeelLeavesBeside(Cell cell) {
    for (const Cell next : Around(cell)) {
        TurnCell& leafy = At(next);
        if (!RuleOf(leafy.cover).isLeaf) continue;
        // A beetle on it only hides its leaf for a while, which the scene shows; and its leaf comes off a
        // colour bubble only.
        if (RuleOf(leafy.cover).leafWhenResting && leafy.coverState != 0) {
            Note({What::Changed, next, kNoCell, 0, 0, leafy.color, leafy.cover});
            continue;
        }
        if (RuleOf(leafy.cover).leafWhenResting && !leafy.IsColor()) continue;
        Peel(next);
    }
}

void TurnModel::ResolveAfterPopBoosters(Cell shot) {
    if (!Has(shot)) return;
    bool hasFired = false;
    for (const Cell next : Around(shot)) {
        const TurnCell cell = At(next);
        if (cell.piece != Piece::Booster || RuleOf(cell.booster).activation != ActivateType::PopTouch)
            continue;
        if (RuleOf(cell.cover).takesHit) {
            Peel(next);
        } else if (RuleOf(cell.booster).actsAfterScroll) {
            afterScroll_.push_back({next, cell});
            At(next) = {};
            Note({What::Queued, next});
            // The shot is on its way out, and falls when the islands next do.
            spentShot_ = shot;
        } else {
            Fire(next, shot);
            hasFired = true;
        }
    }
    if (hasFired) Destroy(shot);
}

void TurnModel::ResolveTouchedBlockers(Cell shot) {
    // A shot that has gone touches nothing.
    if (!Has(shot)) return;
    bool changed = false, breaksShot = false;
    for (const Cell next : Around(shot)) {
        TurnCell& cell = At(next);
        if (cell.piece != Piece::Blocker) continue;
        if (RuleOf(cell.cover).takesHit) {
            Peel(next);
            continue;
        }
        switch (RuleOf(cell.blocker).touch) {
            case BlockerRule::Touch::BreaksWithShot:
                BreakByTouch(next, shot);
                breaksShot = changed = true;
                break;
            case BlockerRule::Touch::Unwraps:
                if (cell.isOpen) {
                    cell.isOpen = false;
                    if (RuleOf(cell.cover).dropsWhenUnwrapped) DropCover(next);
                    Note({What::Changed, next});
                } else {
                    BreakByTouch(next, shot);
                    changed = true;
                }
                breaksShot = false;
                break;
            default: break;
        }
    }
    if (changed && breaksShot) Destroy(shot, true, false);
    if (changed) DropIslands();
}

void TurnModel::ResolveBought(const TurnShot& shot) {
    const size_t from = events_.size();
    std::vector<Cell> targets;
    for (const Cell cell : BoughtTargets(*this, shot)) {
        if (cell != shot.landing || !RuleOf(*shot.bought).flies) {
            if (!Holds(targets, cell)) targets.push_back(cell);
        }
    }
    NoteAim(shot.landing, from, targets);
    // The booster stood in for no bubble of the launcher's: with one shot left, it holds one bubble too many,
    // which pops, and scores.
    if (tallies_.shotsLeft == 1) Score(false, kNoCell, TurnPace::Frames(pace.colorPopSeconds));
    // Its list is put in order around it while it is still in its cell, though one that flies on leaves it
    // before anything pops.
    if (RuleOf(*shot.bought).flies) {
        Clear(shot.landing);
        Note({What::Flew, shot.landing});
    }
    // It is set off after what it touched, whose sequences pop before its own in the frame that they share.
    SetOff({std::move(targets), false, false, false, shot.landing});
}

// Popping.

void TurnModel::QueueBlast(std::vector<Cell> cells) {
    Push({std::move(cells), false, false, false, Has(lastShot_) ? lastShot_ : kNoCell, false, now_ + 1});
}

void TurnModel::Push(Blast blast, bool isFirst) {
    // What was set off last is what pops now, for whatever asks while any sequence still pops.
    exploding_ = blast.cells;
    blasts_.insert(isFirst ? blasts_.begin() : blasts_.end(), std::move(blast));
}

void TurnModel::RunBlasts() {
    // The sequences pop side by side, each in the frame after it is set off, one pop after another: whichever
    // is due first pops first, and what one of them hits does not fall for the end of another before it has
    // popped. The wait between pops shrinks as each wait ends, across every sequence of the turn; a bought
    // booster's all pop at once.
    struct Running {
        Blast blast;
        size_t next = 0;
        int at = 0;
        int sequence = 0;
        bool hasWaited = false;
    };
    std::vector<Running> running;
    const int from = now_;
    int end = now_;
    bool hasRun = false, hasPopped = false;
    const auto takeQueued = [&] {
        while (!blasts_.empty()) {
            Blast blast = std::move(blasts_.front());
            blasts_.erase(blasts_.begin());
            if (blast.start < 0) blast.start = from + 1;
            const int at = blast.start;
            running.push_back({std::move(blast), 0, at});
        }
    };
    takeQueued();
    while (!running.empty()) {
        // Of those due together, the one set off first.
        const auto index = std::ranges::min_element(running, {}, &Running::at) - running.begin();
        Running& due = running[static_cast<size_t>(index)];
        hasRun = true;
        if (due.sequence == 0) {
            now_ = due.at - 1;
            if (due.blast.fall) {
                const std::vector<Cell> cells = std::move(due.blast.cells);
                running.erase(running.begin() + index);
                for (const Cell cell : cells) Fall(cell);
                takeQueued();
                continue;
            }
            Prepare(due.blast);
            due.sequence = ++sequence_;
        }
        now_ = due.at;
        if (std::exchange(due.hasWaited, false))
            popDelay_ = std::max(popDelay_ * TurnPace::kPopSpeedUp, TurnPace::kShortestPopDelay);
        while (due.next < due.blast.cells.size() && !due.hasWaited) {
            // What cannot pop is passed over without a wait.
            const Cell cell = due.blast.cells[due.next++];
            if (!Has(cell)) continue;
            hasPopped = true;
            const TurnCell& content = At(cell);
            if (content.piece == Piece::Blocker && !RuleOf(content.blocker).isDestroyable) continue;
            // Shut metal holds a bubble or a booster, though not a blocker, through a blast.
            if (content.piece != Piece::Blocker && RuleOf(content.cover).withstandsWhenShut &&
                content.coverState == 0)
                continue;
            CollectDiamond(cell);
            const size_t before = events_.size();
            Destroy(cell, due.blast.transformVoids, true);
            std::optional<size_t> hit;
            for (size_t i = before; i < events_.size(); ++i) {
                TurnEvent& event = events_[i];
                // Whatever comes after the hit in its pop, it set off.
                if (hit && event.what != What::Scored && event.cause < 0)
                    event.cause = static_cast<int>(*hit);
                if (event.cell != cell) continue;
                if (event.what == What::Popped) {
                    event.ring = Distance(due.blast.center, cell);
                    event.amount = due.sequence;
                }
                // The first thing that happened there is what the hit did; what follows is what that set off.
                const bool isHit = event.what == What::Popped || event.what == What::Peeled ||
                                   event.what == What::Changed || event.what == What::Queued;
                if (isHit && !hit) {
                    hit = i;
                    event.sequence = due.sequence;
                    event.turnsVoids = due.blast.transformVoids;
                    event.isShotsGroup = Holds(due.blast.shotsGroup, cell);
                }
            }
            if (isBoughtShot_) continue;
            due.at += TurnPace::Frames(popDelay_);
            due.hasWaited = true;
        }
        if (!due.hasWaited) {
            end = std::max(end, due.at);
            running.erase(running.begin() + index);
        }
        takeQueued();
    }
    now_ = end;
    latest_ = std::max(latest_, end);
    if (hasRun) DropIslands();
    // A sequence that popped anything rests once its islands have begun to fall, and the scroll that follows
    // waits a frame more for that.
    if (hasPopped) latest_ = std::max(latest_, now_ + TurnPace::Frames(TurnPace::kPauseAfterPops) + 1);
}

std::vector<Cell> TurnModel::RingOrder(std::vector<Cell> cells, Cell center) const {
    if (cells.empty()) return cells;
    std::vector<char> isLeft(cells_.size());
    size_t left = 0;
    for (const Cell cell : cells) {
        if (IsInside(cell) && !std::exchange(isLeft[Index(cell)], true)) ++left;
    }
    std::vector<Cell> ordered;
    const auto take = [&](Cell cell) {
        if (!IsInside(cell) || !std::exchange(isLeft[Index(cell)], false)) return;
        ordered.push_back(cell);
        --left;
    };
    // Ring by ring, and each ring in its own order: the far corners of each row pair of the ring first, its
    // far rows whole, and last the cells straight to either side.
    take(center);
    for (int radius = 1; radius < kMostRings && left > 0; ++radius) {
        for (int k = 1; k <= radius; ++k) {
            const int shift = (k + (center.row & 1)) / 2;
            const int first = center.column - radius + shift;
            const int last = center.column + radius - k + shift;
            for (const int row : {center.row - k, center.row + k}) {
                take({row, first});
                take({row, last});
            }
            for (int between = first + 1; k == radius && between < last; ++between) {
                take({center.row + k, between});
                take({center.row - k, between});
            }
        }
        take({center.row, center.column - radius});
        take({center.row, center.column + radius});
    }
    // A group on a very tall board may reach beyond the last ring: it still pops, last.
    for (const Cell cell : cells) {
        if (IsInside(cell) && std::exchange(isLeft[Index(cell)], false)) ordered.push_back(cell);
    }
    return ordered;
}

void TurnModel::SetOff(Blast blast, bool isFirst) {
    // A booster that the group sets off at once sets off a sequence of its own, which is then the last.
    exploding_ = blast.cells;
    blast.start = now_ + 1;
    Prepare(blast);
    blasts_.insert(isFirst ? blasts_.begin() : blasts_.end(), std::move(blast));
}

void TurnModel::Prepare(Blast& blast) {
    if (blast.fall || std::exchange(blast.isPrepared, true)) return;
    blast.center = blast.center != kNoCell ? blast.center
                   : Has(lastShot_)        ? lastShot_
                   : blast.cells.empty()   ? kNoCell
                                           : blast.cells.front();
    blast.cells = RingOrder(std::move(blast.cells), blast.center);
    if (blast.checkBoosters) {
        FireMatchedBoosters(blast.cells, ActivateType::Match3);
        FireMatchedBoosters(blast.cells, ActivateType::Pop);
    }
    std::ranges::stable_sort(blast.cells, std::greater{}, &Cell::row);
}

void TurnModel::FireMatchedBoosters(std::vector<Cell>& cells, ActivateType moment) {
    std::vector<Cell> gathered;
    for (const Cell member : cells) {
        if (!Has(member)) continue;
        const TurnCell& cell = At(member);
        if (!SetsOffBoostersBeside(cell.IsColor(), cell.cover, cell.coverState)) continue;
        for (const Cell next : Around(member)) {
            const TurnCell& booster = At(next);
            if (booster.piece == Piece::Booster && RuleOf(booster.booster).activation == moment &&
                !Holds(gathered, next))
                gathered.push_back(next);
        }
    }
    std::erase_if(gathered, [this](Cell booster) {
        if (!RuleOf(At(booster).cover).takesHit) return false;
        Peel(booster);
        return true;
    });
    for (const Cell booster : gathered) {
        if (!Has(booster)) continue;
        if (!RuleOf(At(booster).booster).takesShotColor) {
            FireInSequence(booster, cells);
            continue;
        }
        if (isBoughtShot_ || lastShotColor_ == ColorBubbleType::NONE) return;
        std::erase(cells, booster);
        // The white leaves the board for the bubble that takes its cell, and its leaf with it.
        if (RuleOf(At(booster).cover).isLeaf) ++tallies_.leaves;
        TurnCell white;
        white.piece = Piece::Color;
        white.color = lastShotColor_;
        At(booster) = white;
        Note({What::Changed, booster, kNoCell, 0, 0, lastShotColor_});
    }
}

void TurnModel::FireInSequence(Cell booster, std::vector<Cell>& cells) {
    const TurnCell content = At(booster);
    if (RuleOf(content.booster).activation == ActivateType::PopTouch) return;
    if (RuleOf(content.cover).takesHit) {
        Peel(booster);
        return;
    }
    std::vector<Cell> targets;
    const size_t from = events_.size();
    if (const Targets rule = RuleOf(content.booster).targets) targets = rule(*this, booster, lastShot_);
    NoteAim(booster, from, targets);
    fired_.push_back(booster);
    Destroy(booster);
    for (const Cell target : targets) {
        if (!Has(target) || Holds(cells, target)) continue;
        const TurnCell& next = At(target);
        if (next.piece == Piece::Blocker && !RuleOf(next.blocker).isDestroyable) {
            if (next.cover != CoverType::None) Peel(target);
        } else if (next.piece == Piece::Booster && !Holds(fired_, target)) {
            // What sets it off names this booster's aim at it.
            const size_t setOff = events_.size();
            FireInSequence(target, cells);
            NameCause(target, setOff, AimAt(booster, target));
        } else {
            cells.push_back(target);
        }
    }
}

size_t TurnModel::AimAt(Cell booster, Cell target) const {
    for (size_t i = events_.size(); i-- > 0;) {
        const TurnEvent& event = events_[i];
        if (event.what == What::Aimed && event.cell == booster && event.to == target) return i;
    }
    return events_.size();
}

void TurnModel::NameCause(Cell booster, size_t from, size_t cause) {
    if (cause >= events_.size()) return;
    for (size_t i = from; i < events_.size(); ++i) {
        TurnEvent& event = events_[i];
        const bool setsOff = event.what == What::Aimed || event.what == What::Queued;
        if (setsOff && event.cell == booster && event.cause < 0) event.cause = static_cast<int>(cause);
    }
}

void TurnModel::Fire(Cell booster, Cell shot) {
    if (!Has(booster) || Holds(fired_, booster)) return;
    fired_.push_back(booster);
    const TurnCell content = At(booster);
    std::vector<Cell> targets;
    const size_t from = events_.size();
    if (const Targets rule = RuleOf(content.booster).targets) targets = rule(*this, booster, shot);
    if (RuleOf(content.booster).actsAfterScroll) {
        afterScroll_.push_back({booster, content});
        Clear(booster);
        Note({What::Queued, booster});
        return;
    }
    if (!Holds(targets, booster) && Has(booster)) targets.push_back(booster);
    NoteAim(booster, from, targets);
    if (!RuleOf(content.booster).destroysAtOnce) return QueueBlast(std::move(targets));
    for (const Cell target : targets) Destroy(target);
}

void TurnModel::NoteAim(Cell booster, size_t from, const std::vector<Cell>& targets) {
    for (size_t i = from; i < events_.size(); ++i) {
        if (events_[i].to == kNoCell) events_[i].to = booster;
    }
    if (targets.empty()) Note({What::Aimed, booster});
    for (const Cell target : targets) Note({What::Aimed, booster, target});
}

void TurnModel::Peel(Cell cell) {
    ShedBrokenCover(cell);
    TurnCell& content = At(cell);
    const CoverType cover = content.cover;
    if (cover == CoverType::None) return;
    Note({What::Peeled, cell, kNoCell, 0, 0, content.color, cover});
    if (RuleOf(cover).touches > 0) {
        // A broken one holds on, and takes every hit, until its clip has ended.
        if (content.coverState == 1) content.coverLeavesAt = now_ + TurnPace::Frames(pace.shieldBreakSeconds);
        content.coverState = std::max(content.coverState - 1, 0);
        return;
    }
    if (RuleOf(cover).isLeaf) ++tallies_.leaves;
    content.cover = RuleOf(cover).leaves;
    content.coverState = 0;
}

void TurnModel::DropCover(Cell cell) {
    TurnCell& content = At(cell);
    if (RuleOf(content.cover).isLeaf) ++tallies_.leaves;
    content.cover = CoverType::None;
    content.coverState = 0;
}

void TurnModel::Clear(Cell cell) {
    if (IsInside(cell)) At(cell) = {};
}

void TurnModel::ShedBrokenCover(Cell cell) {
    TurnCell& content = At(cell);
    if (RuleOf(content.cover).touches == 0 || content.coverState != 0 || content.coverLeavesAt < 0 ||
        content.coverLeavesAt > now_)
        return;
    content.cover = CoverType::None;
    content.coverLeavesAt = -1;
}

void TurnModel::Destroy(Cell cell, bool transformVoids, bool addScore) {
    // Nor does anything pop it.
    if (!Has(cell) || cell == spentShot_) return;
    ShedBrokenCover(cell);
    CountHit();
    TurnCell& content = At(cell);
    const CoverRule& cover = RuleOf(content.cover);

    // A cover that takes the hit in its bubble's place: its peel says so.
    const auto peelForHit = [this, cell] {
        const size_t before = events_.size();
        Peel(cell);
        if (events_.size() > before) events_[before].isHit = true;
    };
    if (content.piece == Piece::Booster && cover.takesHit) return peelForHit();
    if (content.IsColor()) {
        if (cover.touches > 0) return peelForHit();
        if (cover.waitsForScroll) {
            afterScroll_.push_back({cell, content});
            Clear(cell);
            Note({What::Queued, cell});
            return;
        }
        if (cover.takesHit) return peelForHit();
        if (ColorBubbleTypeUtill::isTwoColor(content.color) && content.color != ColorBubbleType::NONE) {
            const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(content.color);
            const ColorBubbleType shot = lastShotColor_;
            const bool isChance = shot == ColorBubbleType::NONE;
            content.color = isChance        ? (Random::Rules().Range(0, 2) == 0 ? first : second)
                            : first == shot ? second
                                            : first;
            Note({What::Changed, cell, kNoCell, 0, 0, content.color, CoverType::None, isChance});
            events_.back().isHit = true;
            return;
        }
    }

    TurnCell gone = content;
    if (cell == lastShot_ && gone.IsColor()) shotColor_ = gone.color;
    std::vector<Cell> mines;
    for (const Cell next : Around(cell)) {
        if (At(next).piece == Piece::Blocker && RuleOf(At(next).blocker).recolours) mines.push_back(next);
    }
    NoteFreed(cell, gone);
    At(cell) = {};
    const size_t pop = events_.size();
    Note({What::Popped, cell, kNoCell, 0, 0, gone.color, gone.cover});

    if (gone.IsColor()) {
        if (RuleOf(gone.cover).givesShots && gone.coverState > 0) {
            GainShots(gone.coverState, cell);
        }
        if (transformVoids) FillVoidsBeside(cell, gone.color);
    } else if (gone.piece == Piece::Blocker && RuleOf(gone.blocker).slimes) {
        SpreadSlime(cell);
    } else if (gone.piece == Piece::Booster) {
        if (RuleOf(gone.booster).firesWhenPopped && !Holds(fired_, cell)) {
            fired_.push_back(cell);
            At(cell) = gone;
            const size_t from = events_.size();
            std::vector<Cell> targets = RuleOf(gone.booster).targets(*this, cell, cell);
            // A booster that drops its cover as it goes off has counted its leaf already.
            gone.cover = At(cell).cover;
            At(cell) = {};
            std::erase(targets, cell);
            const size_t aims = events_.size();
            NoteAim(cell, from, targets);
            // Its own pop set it off.
            NameCause(cell, aims, pop);
            QueueBlast(std::move(targets));
        } else if (RuleOf(gone.booster).sendsCopiesWhenPopped && !Holds(fired_, cell)) {
            fired_.push_back(cell);
            SendFireBalls(cell);
        }
        if (const int shots = RuleOf(gone.booster).shotsWhenPopped) {
            GainShots(shots, cell);
        }
    }
    if (RuleOf(gone.cover).isLeaf) ++tallies_.leaves;
    CountGone(gone);
    SetOffMines(mines);
    TurnCell popping = gone;
    if (popping.piece == Piece::Booster && Holds(fired_, cell) && RuleOf(popping.booster).dropsCoverWhenFired)
        popping.cover = CoverType::None;
    if (addScore && gone.piece != Piece::Bought) Score(false, cell, PopFrames(popping));
}

void TurnModel::EndCombo() {
    tallies_.scoreCombo = tallies_.fireballCombo = 0;
}

void TurnModel::CountHit(bool isFall) {
    ++(isFall ? tallies_.fallCount : tallies_.popCount);
    hitFrames_.push_back(now_);
}

int TurnModel::PopFrames(const TurnCell& content) const {
    // A rope snaps first.
    int frames = RuleOf(content.cover).holdsIsland ? TurnPace::Frames(pace.ropeSnapSeconds) : 0;
    const bool isPlusOrMinus =
        content.piece == Piece::Booster && RuleOf(content.booster).shotsWhenPopped != 0;
    const float pop = isPlusOrMinus                            ? pace.plusMinusPopSeconds
                      : content.piece != Piece::Color          ? pace.piecePopSeconds
                      : content.color == ColorBubbleType::NONE ? 0
                                                               : pace.colorPopSeconds;
    if (pop > 0) frames += TurnPace::Frames(pop);
    return frames;
}

void TurnModel::SettleScores() {
    std::vector<const Owed*> order;
    for (const Owed& owed : owed_) order.push_back(&owed);
    std::ranges::stable_sort(order, {}, &Owed::frame);
    const auto scoredAt = [this](int frame) { return std::ranges::count(owed_, frame, &Owed::frame); };
    // The launcher's check decides in the frame after the turn's count of scores first reads 1: after the
    // first score, if it came alone and within the window, or else as the window closes, unless a score
    // comes in that very frame. It ends the combo if the turn has hit nothing by then.
    int checkAt = -1;
    if (checksThisTurn_) {
        const int first = order.empty() ? windowEnd_ : order.front()->frame;
        if (first < windowEnd_ && scoredAt(first) == 1) {
            checkAt = first + 1;
        } else if (scoredAt(windowEnd_) == 0) {
            checkAt = windowEnd_ + 1;
        }
    }
    int combo = comboAtShot_, fireballCombo = fireballComboAtShot_, score = scoreAtShot_, late = 0;
    if (isMiss_) return SettleMissScores(order);
    bool isChecked = checkAt < 0;
    const auto check = [&] {
        isChecked = true;
        const auto hits = std::ranges::count_if(hitFrames_, [checkAt](int frame) { return frame < checkAt; });
        if (hits == 0) combo = fireballCombo = 0;
    };
    for (const Owed* owed : order) {
        if (!isChecked && owed->frame >= checkAt) check();
        // The first score raises the combo, if it comes before the window closes.
        if (owed == order.front() && owed->frame < windowEnd_) {
            ++combo;
            ++fireballCombo;
        }
        if (owed->frame >= windowEnd_) ++late;
        const int points = scores_.bubble * std::max(combo, 1) * (owed->falling ? scores_.dropFactor : 1);
        score += points;
        events_[owed->event].amount = points;
    }
    if (!isChecked) check();
    tallies_.score = score;
    tallies_.scoreCombo = combo;
    tallies_.fireballCombo = fireballCombo;
    tallies_.turnMatchCount = 1 + late;
}

void TurnModel::SettleMissScores(const std::vector<const Owed*>& order) {
    // With nothing attached, the turn's count of scores goes on from the last turn's, and no window closes:
    // the launcher's check, if it waits, decides once that count first reads 1.
    int count = matchCountAtShot_, combo = comboAtShot_, fireballCombo = fireballComboAtShot_;
    int score = scoreAtShot_;
    for (const Owed* owed : order) {
        if (count++ == 0) {
            ++combo;
            ++fireballCombo;
        }
        const int points = scores_.bubble * std::max(combo, 1) * (owed->falling ? scores_.dropFactor : 1);
        score += points;
        events_[owed->event].amount = points;
        if (checksThisTurn_ && count == 1 && hitFrames_.empty()) combo = fireballCombo = 0;
    }
    tallies_.score = score;
    tallies_.scoreCombo = combo;
    tallies_.fireballCombo = fireballCombo;
    tallies_.turnMatchCount = count;
}

void TurnModel::GainShots(int shots, Cell cell) {
    const int before = tallies_.shotsLeft;
    tallies_.shotsLeft = std::max(before + shots, 0);
    Note({What::ShotsGained, cell, kNoCell, 0, shots});
    // The launcher holds the next two of the shots left; when shots are taken and none is left, those that
    // it holds pop, and score.
    if (shots >= 0 || tallies_.shotsLeft > 0) return;
    for (int lost = std::clamp(before, 0, kLoadedBubbles); lost > 0; --lost)
        Score(false, cell, TurnPace::Frames(pace.colorPopSeconds));
}

void TurnModel::CountGone(const TurnCell& content) {
    if (content.IsColor()) {
        ++tallies_.colors[static_cast<size_t>(content.color)];
        tallies_.anyColorGone = true;
        if (content.holdsFriend) ++tallies_.friends;
    } else if (content.piece == Piece::Blocker) {
        ++tallies_.blockers[static_cast<size_t>(content.blocker)];
    }
}

void TurnModel::NoteFreed(Cell cell, const TurnCell& content) {
    if (content.IsColor() && content.holdsFriend)
        Note({What::Freed, cell, kNoCell, 0, tallies_.friends + 1, content.color});
}

void TurnModel::CollectDiamond(Cell cell) {
    // A hit collects it as the bubble bursts, whatever then becomes of the bubble, unless a cover that
    // takes the hit, or a shield, keeps the bubble from bursting.
    TurnCell& content = At(cell);
    const CoverRule& cover = RuleOf(content.cover);
    if (!content.IsColor() || !content.holdsDiamond || cover.takesHit || cover.touches > 0) return;
    content.holdsDiamond = false;
    Note({What::Collected, cell, kNoCell, 0, 0, content.color});
}

void TurnModel::Score(bool falling, Cell cell, int frames) {
    // Its points wait for the combo, which the scores of the whole turn decide.
    const int frame = now_ + frames;
    owed_.push_back({events_.size(), frame, falling});
    TurnEvent scored{What::Scored, cell};
    scored.at = static_cast<float>(frame) * Clock::kStep;
    events_.push_back(scored);
}

void TurnModel::FillVoidsBeside(Cell cell, ColorBubbleType color) {
    for (const Cell next : Around(cell)) {
        if (At(next).piece != Piece::Blocker || !RuleOf(At(next).blocker).takesColor) continue;
        // One that the sequence set off last is to pop as it is, as a roped void in the shot's group or one
        // that a touched booster aims at.
        if (Holds(exploding_, next)) continue;
        // The blocker has gone, for the goals, with its leaf, and a bubble takes its cell.
        if (RuleOf(At(next).cover).isLeaf) ++tallies_.leaves;
        CountGone(At(next));
        TurnCell filled;
        filled.piece = Piece::Color;
        filled.color = color;
        At(next) = filled;
        Note({What::Changed, next, kNoCell, 0, 0, color});
        if (!Holds(newFromVoids_, next)) newFromVoids_.push_back(next);
        // Its group is sought at once, to know whether the voids chain: only a group of three as it is filled
        // sets the chain off, whatever comes of it before the chain. The search marks the ice that it passes
        // to melt, though the bubble may be gone before the chain.
        if (GroupOf(next, color).size() >= kMinMatch) chainsVoids_ = true;
    }
}

void TurnModel::SetOffMines(const std::vector<Cell>& mines) {
    std::vector<Cell> recolour;
    // The recolours name the first mine of those set off together, whose pop the scene plays them with.
    Cell first = kNoCell;
    for (const Cell mine : mines) {
        if (!Has(mine)) continue;
        if (first == kNoCell) first = mine;
        for (const Cell cell : Everything()) {
            const int distance = Distance(mine, cell);
            // What the sequence set off last hits pops as it is.
            if (distance >= 1 && distance <= 2 && At(cell).IsColor() && !Holds(exploding_, cell) &&
                !Holds(recolour, cell))
                recolour.push_back(cell);
        }
        Destroy(mine);
    }
    for (const Cell cell : recolour) {
        if (!Has(cell) || !At(cell).IsColor()) continue;
        At(cell).color = DrawColor();
        Note({What::Changed, cell, first, 0, 0, At(cell).color, CoverType::None, true});
    }
}

void TurnModel::SpreadSlime(Cell bomb) {
    // Grows over colour bubbles only, from those already reached.
    std::vector<Cell> reached;
    std::vector<Cell> ring{bomb};
    for (int step = 0; step < kSlimeReach; ++step) {
        std::vector<Cell> next;
        for (const Cell from : ring) {
            for (const Cell cell : from.Neighbours()) {
                if (Has(cell) && At(cell).IsColor() && !Holds(reached, cell)) {
                    reached.push_back(cell);
                    next.push_back(cell);
                }
            }
        }
        ring = std::move(next);
    }
    for (const Cell cell : reached) {
        if (At(cell).cover != CoverType::None) continue;
        At(cell).cover = CoverType::Slime;
        Note({What::Changed, cell, kNoCell, 0, 0, At(cell).color, CoverType::Slime});
    }
}

// Falling.

void TurnModel::Fall(Cell cell) {
    if (!Has(cell)) return;
    TurnCell content = At(cell);
    if (content.piece == Piece::Blocker && RuleOf(content.blocker).popsForFalling) return Destroy(cell);
    CountHit(true);
    if (RuleOf(content.cover).fliesForFalling) {
        Clear(cell);
        const Cell to = EmptyForWing();
        if (to == kNoCell) {
            // With nowhere to go it is destroyed, as a hit destroys it: a two-colour bubble only loses a
            // half, and stays to come loose again, when a cell may have come free. Its draw says so, in its
            // turn.
            Note({What::Flew, cell, kNoCell, 0, 0, content.color, content.cover, true});
            At(cell) = content;
            return Destroy(cell);
        }
        Put(to, content);
        Note({What::Flew, cell, to, 0, 0, content.color, content.cover, true});
        return;
    }
    NoteFreed(cell, content);
    Clear(cell);
    TurnEvent& fell = Note({What::Fell, cell, kNoCell, 0, 0, content.color, content.cover});
    // It is pushed aside and up, and is scored where it lands.
    DrawPush(fell);
    const float up = fell.upPush;
    // A leaf counts when its bubble leaves the board, whichever way.
    if (RuleOf(content.cover).isLeaf) ++tallies_.leaves;
    CountGone(content);
    if (!isWon_) Score(true, cell, TurnPace::FallFrames(pace.HeightOf(cell.row), up));
}

void TurnModel::DrawPush(TurnEvent& fell) {
    Random& random = Random::Rules();
    const float side = random.Range(0, 2) == 1 ? -1.0f : 1.0f;
    fell.sidePush = side * random.Range(TurnPace::kLeastSidePush, TurnPace::kMostSidePush);
    fell.upPush = random.Range(TurnPace::kLeastUpPush, TurnPace::kMostUpPush);
}

void TurnModel::DropIslands() {
    std::vector<char> seen(cells_.size());
    std::vector<Cell> loose;
    // A shot that has set off what acts after the scroll is on its way out: it holds up nothing, and falls.
    Cell spentShot = kNoCell;
    if (const Cell spent = std::exchange(spentShot_, kNoCell); Has(spent)) {
        seen[static_cast<size_t>(spent.row * columns_ + spent.column)] = true;
        loose.push_back(spent);
        spentShot = spent;
    }
    std::vector<Cell> island, pending;
    for (const Cell start : Everything()) {
        const auto index = static_cast<size_t>(start.row * columns_ + start.column);
        if (std::exchange(seen[index], true)) continue;
        // Gathered from a stack, as the scene gathers it: the order of an island is the order in which its
        // bubbles fall, and each that falls lifts the ground for a bat of the same island that seeks a cell.
        island.clear();
        pending.assign(1, start);
        bool isAnchored = false;
        while (!pending.empty()) {
            const Cell cell = island.emplace_back(pending.back());
            pending.pop_back();
            isAnchored = isAnchored || cell.row == 0;
            for (const Cell next : Around(cell)) {
                const auto at = static_cast<size_t>(next.row * columns_ + next.column);
                if (!std::exchange(seen[at], true)) pending.push_back(next);
            }
        }
        if (isAnchored) continue;
        const bool isRoped = island.size() > 1 && std::ranges::any_of(island, [this](Cell cell) {
                                 return RuleOf(At(cell).cover).holdsIsland;
                             });
        if (!isRoped) loose.insert(loose.end(), island.begin(), island.end());
    }
    if (loose.empty()) return;
    // What comes loose is what pops now, for whatever asks; they show that they are coming loose first. The
    // spent shot drops by itself, and is none of that.
    const std::vector<Cell> islands(loose.begin() + (spentShot == kNoCell ? 0 : 1), loose.end());
    if (!islands.empty()) exploding_ = islands;
    now_ += TurnPace::Frames(TurnPace::kPauseBeforeFall);
    const size_t first = events_.size();
    for (const Cell cell : loose) Fall(cell);
    // How each bubble of the islands left, for the scene to drop it by.
    std::vector<Cell> marked;
    for (size_t i = first; i < events_.size(); ++i) {
        TurnEvent& event = events_[i];
        const bool isLeaving =
            event.what == What::Fell || event.what == What::Flew || event.what == What::Popped;
        if (!isLeaving || !Holds(islands, event.cell) || Holds(marked, event.cell)) continue;
        event.isLoose = true;
        marked.push_back(event.cell);
    }
}

void TurnModel::ChainVoids() {
    // What no chain takes waits for one that another fill sets off, until the turn is over.
    while (std::exchange(chainsVoids_, false) && !newFromVoids_.empty()) {
        const std::vector<Cell> made = std::exchange(newFromVoids_, {});
        now_ +=
            TurnPace::Frames(TurnPace::kPauseAfterPops) + TurnPace::Frames(TurnPace::kPauseBeforeVoidChain);
        std::vector<Cell> handled;
        for (const Cell cell : made) {
            if (!Has(cell) || !At(cell).IsColor()) continue;
            std::vector<Cell> taken;
            for (const Cell member : GroupOf(cell, At(cell).color)) {
                if (!Holds(handled, member)) taken.push_back(member);
                handled.push_back(member);
            }
            // A chain turns the voids beside it in turn, but sets off no booster that waits for a match.
            if (taken.size() >= kMinMatch) Push({std::move(taken), true, false});
        }
        RunBlasts();
        DropIslands();
        now_ += TurnPace::Frames(TurnPace::kPauseAfterVoidChain);
        Note({What::VoidsChained});
    }
}

// After the scroll.

void TurnModel::RunAfterScroll() {
    for (bool isFirst = true; !afterScroll_.empty(); isFirst = false) {
        // Each but the first acts after the scroll that follows the one before.
        if (!isFirst) Note({What::Scrolled});
        const AfterScroll entry = afterScroll_.front();
        afterScroll_.erase(afterScroll_.begin());
        const AfterScrollAct act = AfterScrollActOf(entry.content);
        // A spark does not wait for the scroll: the entry queued after it goes as it strikes, or at once
        // where it has nothing to strike.
        std::optional<int> nextAt;
        if (act == AfterScrollAct::FliesAsSpark && !afterScroll_.empty()) nextAt = now_;
        if (act == AfterScrollAct::SendsFireBalls) {
            FlyFireBall(entry);
        } else if (act == AfterScrollAct::SendsSparks) {
            // The sparks set off together: each picks its target before any of them lands.
            const std::vector<Cell> popping = exploding_;
            for (int spark = 0; spark < RuleOf(entry.content.booster).sparks; ++spark) {
                exploding_ = popping;
                TurnCell yellow;
                yellow.piece = Piece::Color;
                yellow.color = ColorBubbleType::Yellow;
                yellow.cover = CoverType::Spark;
                FlySpark({entry.cell, yellow});
            }
            TurnCell booster = entry.content;
            Put(entry.cell, booster);
            Destroy(entry.cell);
        } else if (act == AfterScrollAct::FliesAsSpark) {
            const size_t before = events_.size();
            FlySpark(entry);
            const bool flew = std::any_of(events_.begin() + static_cast<ptrdiff_t>(before), events_.end(),
                                          [&entry](const TurnEvent& event) {
                                              return event.what == What::Flew && event.cell == entry.cell;
                                          });
            if (nextAt && flew) {
                *nextAt += TurnPace::Frames(TurnPace::kFlightSeconds);
                // The entry after it sets off as it strikes, while its group has only begun to pop: it takes
                // its targets from the board as it is then, with the voids beside the group not yet filled
                // and nothing of it fallen.
                if (AfterScrollActOf(afterScroll_.front().content) == AfterScrollAct::FliesAsSpark)
                    targetsAtStrike_ = SparkTargets();
            }
        } else if (act == AfterScrollAct::ClearsRow) {
            // The flash clears its row, as lightning does.
            const size_t from = events_.size();
            std::vector<Cell> row = RowSweep(*this, entry.cell.row);
            NoteAim(entry.cell, from, row);
            TurnCell flash = entry.content;
            flash.cover = CoverType::None;
            NoteFreed(entry.cell, flash);
            CountGone(flash);
            Score(false, entry.cell, TurnPace::Frames(pace.colorPopSeconds));
            // Its bubble goes from the cell that it left, and sets off the mines beside it at once, before
            // the row pops: they spare what pops in the row.
            std::vector<Cell> mines;
            for (const Cell next : Around(entry.cell)) {
                if (At(next).piece == Piece::Blocker && RuleOf(At(next).blocker).recolours)
                    mines.push_back(next);
            }
            QueueBlast(std::move(row));
            SetOffMines(mines);
        }
        RunBlasts();
        DropIslands();
        // The voids that a fireball's copies filled chain after the pause that follows their hits, while the
        // copies of a fireball that they struck are still on their way.
        if (act == AfterScrollAct::SendsFireBalls) ChainVoids();
        // A fireball that what acted after the scroll set off sends its copies, which land as any do.
        LandFireBalls();
        ChainVoids();
        // The next waits for the scroll that follows.
        now_ = nextAt ? *nextAt : std::max(now_, latest_) + 1;
    }
    now_ = std::max(now_, latest_ + 1);
    spentShot_ = kNoCell;
}

std::vector<Cell> TurnModel::SparkTargets() const {
    std::vector<Cell> candidates;
    const int firstRow = FirstRowInReach();
    for (const Cell cell : Everything()) {
        const TurnCell& content = At(cell);
        // What the last sequence of the turn popped, or tried to, is passed over.
        if (content.IsColor() && cell.row >= firstRow && !RuleOf(content.cover).withstandsWhenShut &&
            cell != spentShot_ && !Holds(exploding_, cell))
            candidates.push_back(cell);
    }
    return candidates;
}

void TurnModel::FlySpark(const AfterScroll& spark) {
    const std::vector<Cell> candidates =
        targetsAtStrike_ ? *std::exchange(targetsAtStrike_, {}) : SparkTargets();
    TurnCell flying = spark.content;
    flying.color = ColorBubbleType::NONE;
    flying.cover = CoverType::None;
    // With nowhere to fly, it bursts where it is, for nothing.
    if (candidates.empty()) return;
    const Cell target =
        candidates[static_cast<size_t>(Random::Rules().Range(0, static_cast<int>(candidates.size())))];
    TurnEvent flew{What::Flew, spark.cell, target, 0, 0, ColorBubbleType::NONE, CoverType::Spark, true};
    // It pops as it arrives, and its target's group after it.
    const int leftAt = now_;
    ColorBubbleType color = At(target).color;
    if (ColorBubbleTypeUtill::isTwoColor(color) && color != ColorBubbleType::NONE) {
        const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(color);
        color = Random::Rules().Range(0, 2) == 0 ? first : second;
        flew.matched = color;
    }
    Note(flew);
    now_ += TurnPace::Frames(TurnPace::kFlightSeconds);
    CountHit();
    NoteFreed(spark.cell, flying);
    CountGone(flying);
    Score(false, target);
    const size_t from = events_.size();
    std::vector<Cell> group = GroupOf(target, color);
    NoteAim(target, from, group);
    Push({std::move(group), true, true, false, kNoCell, false, now_ + 1});
    latest_ = std::max(latest_, now_);
    now_ = leftAt;
}

void TurnModel::SendFireBalls(Cell fireBall) {
    // Popped in a sequence, it sends its copies at once, at what hangs on screen and is not popping with it.
    std::vector<Cell> candidates;
    const int firstRow = FirstRowInReach();
    for (const Cell cell : Everything()) {
        const TurnCell& content = At(cell);
        const bool withstands = content.piece == Piece::Blocker && !RuleOf(content.blocker).isDestroyable;
        if (cell.row >= firstRow && !withstands && !IsSparedByFireBalls(content) && cell != spentShot_ &&
            !Holds(exploding_, cell))
            candidates.push_back(cell);
    }
    ListShuffle::Shuffle(candidates);
    if (candidates.size() > kFireBallTargets) candidates.resize(kFireBallTargets);
    for (const Cell target : candidates) {
        Note({What::Flew, fireBall, target, 0, 0, ColorBubbleType::NONE, CoverType::None, true});
        flights_.push_back(target);
        flightEnds_.push_back(now_ + TurnPace::Frames(TurnPace::kFlightSeconds));
    }
}

void TurnModel::LandFireBalls() {
    // The copies arrive once the islands have fallen: each pops, and so does its target if it still hangs.
    while (!flights_.empty()) {
        const std::vector<int> ends = std::exchange(flightEnds_, {});
        const std::vector<Cell> targets = std::exchange(flights_, {});
        for (size_t i = 0; i < targets.size(); ++i) {
            now_ = std::max(now_, ends[i]);
            CountHit();
            Score(false, targets[i], TurnPace::Frames(pace.piecePopSeconds));
            Destroy(targets[i]);
        }
        RunBlasts();
        DropIslands();
        // What they filled chains after the pause that follows their hits, while the copies of a fireball
        // that they struck are still on their way.
        if (!flights_.empty()) ChainVoids();
    }
}

void TurnModel::FlyFireBall(const AfterScroll& fireBall) {
    std::vector<Cell> candidates;
    const int firstRow = FirstRowInReach();
    for (const Cell cell : Everything()) {
        const TurnCell& content = At(cell);
        const bool withstands = content.piece == Piece::Blocker && !RuleOf(content.blocker).isDestroyable;
        if (cell.row >= firstRow && !withstands && !IsSparedByFireBalls(content) && cell != spentShot_ &&
            !Holds(exploding_, cell))
            candidates.push_back(cell);
    }
    // It drops its cover first.
    TurnCell source = fireBall.content;
    if (RuleOf(source.cover).isLeaf) ++tallies_.leaves;
    source.cover = CoverType::None;
    ListShuffle::Shuffle(candidates);
    if (candidates.size() > kFireBallTargets) candidates.resize(kFireBallTargets);
    // With nothing to strike, it bursts where it is, for nothing.
    if (candidates.empty()) return;
    // The fireball itself goes as its last copy leaves, and sets off the mines beside its cell, as anything
    // destroyed there does.
    CountHit();
    CountGone(source);
    Score(false, fireBall.cell, TurnPace::Frames(pace.piecePopSeconds));
    for (const Cell target : candidates)
        Note({What::Flew, fireBall.cell, target, 0, 0, ColorBubbleType::NONE, CoverType::None, true});
    std::vector<Cell> mines;
    for (const Cell next : Around(fireBall.cell)) {
        if (At(next).piece == Piece::Blocker && RuleOf(At(next).blocker).recolours) mines.push_back(next);
    }
    SetOffMines(mines);
    now_ += TurnPace::Frames(TurnPace::kFlightSeconds);
    for (const Cell target : candidates) {
        CountHit();
        Score(false, target, TurnPace::Frames(pace.piecePopSeconds));
        Destroy(target);
    }
}

// Once a turn, and the verdict.

void TurnModel::PassTurn() {
    const int shot = tallies_.totalShots;
    // Each bubble and each cover acts on its own, in the order in which it was laid; those whose order is
    // not known come after, in the order of the board.
    int next = 0;
    for (const TurnCell& cell : cells_) next = std::max({next, cell.order + 1, cell.coverOrder + 1});
    const std::vector<Cell> all = Everything();
    for (const Cell cell : all) {
        TurnCell& content = At(cell);
        if (content.order < 0) content.order = next++;
        if (content.coverOrder < 0) content.coverOrder = next++;
    }
    struct Turn {
        int order;
        bool isCover;
        Cell cell;
    };
    std::vector<Turn> turns;
    turns.reserve(2 * all.size());
    for (const Cell cell : all) {
        turns.push_back({At(cell).order, false, cell});
        turns.push_back({At(cell).coverOrder, true, cell});
    }
    // The orders lie below `next`, and each is one turn's as a rule: then each turn goes straight to its
    // place. Where two share an order, a sort decides.
    std::vector<int> byOrder(static_cast<size_t>(next), -1);
    bool isShared = false;
    for (size_t i = 0; i < turns.size() && !isShared; ++i)
        isShared = std::exchange(byOrder[static_cast<size_t>(turns[i].order)], static_cast<int>(i)) >= 0;
    if (isShared) {
        std::ranges::sort(turns, {}, &Turn::order);
    } else {
        std::vector<Turn> ordered;
        ordered.reserve(turns.size());
        for (const int i : byOrder) {
            if (i >= 0) ordered.push_back(turns[static_cast<size_t>(i)]);
        }
        turns = std::move(ordered);
    }
    const auto orderAt = [this](Cell cell, bool isCover) {
        return !Has(cell) ? -1 : isCover ? At(cell).coverOrder : At(cell).order;
    };
    std::vector<Turn> afterPause;
    const auto act = [&](Turn turn, bool isAfterPause) {
        // Wherever it is by then: a slime may have pushed it on before its turn came.
        if (orderAt(turn.cell, turn.isCover) != turn.order) {
            const std::vector<Cell> all = Everything();
            const auto found = std::ranges::find_if(
                all, [&](Cell cell) { return orderAt(cell, turn.isCover) == turn.order; });
            if (found == all.end()) return;
            turn.cell = *found;
        }
        TurnCell& content = At(turn.cell);
        if (!isAfterPause && !turn.isCover && content.piece == Piece::Booster &&
            RuleOf(content.booster).actsAfterPause)
            return afterPause.push_back(turn);
        int& actedAt = turn.isCover ? content.coverActedAt : content.actedAt;
        if (actedAt == shot) return;
        actedAt = shot;
        const TurnStep step = turn.isCover                      ? RuleOf(content.cover).onTurn
                              : content.piece == Piece::Blocker ? RuleOf(content.blocker).onTurn
                              : content.piece == Piece::Booster ? RuleOf(content.booster).onTurn
                                                                : nullptr;
        if (step) step(*this, turn.cell);
    };
    passedAt_ = now_;
    for (const Turn& turn : turns) act(turn, false);
    // What acts after a pause does so once the rest has acted, in its own order, at the pause's end.
    if (afterPause.empty()) return;
    const int actedAt = now_;
    now_ += TurnPace::Frames(TurnPace::kPauseBeforeLateActs);
    for (const Turn& turn : afterPause) act(turn, true);
    now_ = actedAt;
}

bool TurnModel::AreGoalsMet() const {
    return std::ranges::all_of(goals_, [this](const TurnGoal& goal) { return IsMet(goal); });
}

bool TurnModel::IsMet(const TurnGoal& goal) const {
    switch (goal.kind) {
        case TurnGoal::Kind::ClearAll: return !HasColorBubbles();
        case TurnGoal::Kind::Color:
            return tallies_.anyColorGone &&
                   tallies_.ColorsGone(static_cast<ColorBubbleType>(goal.type)) >= goal.amount;
        case TurnGoal::Kind::Blocker:
            return tallies_.BlockersGone(static_cast<BlockerBubbleType>(goal.type)) >= goal.amount;
        case TurnGoal::Kind::Friends: return !HasColorBubbles() || tallies_.friends >= goal.amount;
        case TurnGoal::Kind::Leaves: return tallies_.leaves >= goal.amount;
        case TurnGoal::Kind::RandomColor:
            return tallies_.ColorsGone(static_cast<ColorBubbleType>(goal.type)) >= goal.amount;
    }
    return false;
}

void TurnModel::Judge() {
    if (isWon_ || isLost_) return;
    if (AreGoalsMet()) return Win();
    if (tallies_.shotsLeft > 0) return;
    isLost_ = true;
    Note({What::Lost});
}

std::vector<TurnEvent> TurnModel::WinIfMet() {
    events_.clear();
    if (!isWon_ && !isLost_ && AreGoalsMet()) Win();
    return events_;
}

void TurnModel::Win() {
    isWon_ = true;
    Note({What::Won, kNoCell, kNoCell, 0, tallies_.score});
    // The whole board falls, each bubble for a bonus. What pops in place instead of falling never falls, and
    // earns none of it; it scores as any pop at the turn's combo where no shot is left, for then no fireworks
    // close the level, and their closing scores nothing but its bonuses.
    for (const Cell cell : Everything()) {
        const TurnCell content = At(cell);
        const bool popsInPlace = content.piece == Piece::Blocker && RuleOf(content.blocker).popsForFalling;
        NoteFreed(cell, content);
        Clear(cell);
        TurnEvent& left = Note(
            {popsInPlace ? What::Popped : What::Fell, cell, kNoCell, 0, 0, content.color, content.cover});
        if (!popsInPlace) DrawPush(left);
        if (RuleOf(content.cover).isLeaf) ++tallies_.leaves;
        CountGone(content);
        if (popsInPlace) {
            if (tallies_.shotsLeft > 0) continue;
            const int points = scores_.bubble * std::max(tallies_.scoreCombo, 1);
            tallies_.score += points;
            Note({What::Scored, cell, kNoCell, 0, points});
            continue;
        }
        tallies_.score += scores_.bonus;
        Note({What::Scored, cell, kNoCell, 0, scores_.bonus});
    }
}

int TurnModel::Stars() const {
    return static_cast<int>(
        std::ranges::count_if(stars_, [this](int least) { return tallies_.score >= least; }));
}

Cell TurnModel::EmptyForWing() const {
    // For each column, the lowest bubble near the ground, or else its empty top cell.
    std::vector<std::pair<int, Cell>> lowest;
    const auto isFound = [&lowest](int column) {
        return std::ranges::find(lowest, column, &std::pair<int, Cell>::first) != lowest.end();
    };
    const int ground = Ground();
    for (int row = ground; row >= std::max(ground - showRow_, 0); --row) {
        const auto width = static_cast<size_t>(RowWidth(row));
        // The top row gives every empty cell of a column not found yet, however many are found.
        for (int column = 0; column < RowWidth(row) && (row == 0 || lowest.size() < width); ++column) {
            const Cell cell{row, column};
            const bool isWhite =
                Has(cell) && At(cell).piece == Piece::Booster && RuleOf(At(cell).booster).takesShotColor;
            // What pops or falls in this pass is on its way out, though it still holds its cell.
            const bool isSteady = Has(cell) && !isWhite && !Holds(exploding_, cell);
            const bool counts = row == 0 ? !Has(cell) : isSteady;
            if (counts && !isFound(column)) lowest.emplace_back(column, cell);
        }
        if (lowest.size() >= width) break;
    }
    std::vector<Cell> candidates;
    for (const auto& [column, cell] : lowest) {
        if (!Has(cell)) {
            if (!Holds(candidates, cell)) candidates.push_back(cell);
            continue;
        }
        for (const Cell next : cell.Neighbours()) {
            const bool fits = next.row >= 0 && next.column >= 0 && next.column < RowWidth(next.row);
            if (fits && !Has(next) && !Holds(candidates, next)) candidates.push_back(next);
        }
    }
    if (candidates.empty()) return kNoCell;
    ListShuffle::Shuffle(candidates);
    return candidates.front();
}

}  // namespace Corvalis
