/*
 * Finds connected groups of bubbles: by colour, by cover, and those that no longer hang from the
 * top row. The first two grow a Group through a visit callback that decides who joins and where to
 * go next. Floating islands use IslandSearch, which floods over plain indexes instead. The
 * searches leave the grid as it is, but DrawMatchColor records its choice in the running level, so
 * GetMatches without a colour does so too.
 */
#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "board/RunningLevel.h"
#include "board/boosters/MirrorBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/covers/BineryCover.h"
#include "board/covers/HelmatCover.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/log/Qel.h"

namespace Corvalis::LevelUtils {

namespace {

using ColorBubbleTypeUtill::IsMatch;

constexpr size_t kSmallestMatch = 3;

/// A list of distinct bubbles that grows depth first, on a stack of its own so that any board fits.
class Group {
public:
    BubbleList members;

    void Add(Bubble& bubble) {
        // The insert reports whether the pointer is new, so adding a bubble twice keeps its first
        // place in the list.
        if (known_.insert(&bubble).second) members.emplace_back(&bubble);
    }

    /// `visit` adds a bubble or not, and answers with the bubbles to go on to.
    template <class Visit>
    void GrowFrom(Bubble& start, Visit visit) {
        std::vector<Bubble*> pending{&start};
        while (!pending.empty()) {
            Bubble* bubble = pending.back();
            pending.pop_back();
            // Once each: a bubble that is passed over, as a shielded one is, would otherwise come back.
            if (!visited_.insert(bubble).second) continue;
            const std::vector<Bubble*> next = visit(*bubble);
            // Pushed in reverse so that the first neighbour is popped first: for A, B, C the stack
            // ends with A on top.
            pending.insert(pending.end(), next.rbegin(), next.rend());
        }
        // The start belongs to its group even if the visit never added it, so the result is never
        // empty; in that case it comes last.
        Add(start);
    }

private:
    // Two sets are needed because a bubble can be visited without becoming a member.
    std::unordered_set<const Bubble*> known_, visited_;
};

// A metal or helmet cover decides alone by its isOpen; coverType is consulted only when neither is
// present.
bool IsShutAway(const Bubble& bubble) {
    if (const auto* metal = bubble.GetCover<BineryCover>()) return !metal->isOpen;
    if (const auto* helmet = bubble.GetCover<HelmatCover>()) return !helmet->isOpen;
    return bubble.coverType == CoverType::Shield;
}

// One object serves one search: Run moves the members out, and the slimed list is not cleared.
class ColorSearch {
public:
    ColorSearch(const Level& level, ColorBubbleType color) : level_(level), color_(color) {}

    BubbleList Run(Bubble& start) {
        group_.GrowFrom(start, [this](Bubble& bubble) { return Visit(bubble); });
        BubbleList& matches = group_.members;
        // The threshold is tested before the slimed bubbles join: 3 matches and 2 slimed ones give
        // 5, while 2 matches stay 2.
        if (matches.size() >= kSmallestMatch) matches.insert(matches.end(), slimed_.begin(), slimed_.end());
        // The name refers to a member, so a plain return would copy the list.
        return std::move(matches);
    }

private:
    std::vector<Bubble*> Visit(Bubble& bubble) {
        // The neighbours are gathered before this bubble is added. On the first visit the group is
        // therefore still empty, which is what holds slimed neighbours back.
        std::vector<Bubble*> matching = MatchingNeighbours(bubble);
        if (!matching.empty() && bubble.coverType != CoverType::Shield) group_.Add(bubble);
        // Erased only after the test above, so an iced neighbour still counts as a match for this
        // bubble but is neither added nor searched beyond.
        std::erase_if(matching, [](const Bubble* other) { return other->coverType == CoverType::Ice; });
        return matching;
    }

    /// Colour bubbles come before mirrors.
    std::vector<Bubble*> MatchingNeighbours(const Bubble& bubble) {
        const BubbleList neighbours = GetNeighbours(level_, &bubble);
        std::vector<Bubble*> matching;
        for (Bubble* other : neighbours) {
            const auto* colored = dynamic_cast<ColorBubble*>(other);
            if (!colored) continue;
            const bool isLidded =
                other->coverType == CoverType::Metal || other->coverType == CoverType::Helmet;
            // The mismatch is only logged; the bubble still goes through the tests below.
            if (isLidded && !other->GetCover<BubbleCover>())
                Qel::LogError("neighbour.coverTransform != null");
            if (IsShutAway(*other)) continue;
            if (!IsMatch(color_, colored->Type)) continue;
            // Slime is held back only while the group has no members. Met later, a slimed bubble
            // is a match like any other.
            const bool isHeldBack = other->coverType == CoverType::Slime && group_.members.empty();
            (isHeldBack ? slimed_ : matching).push_back(other);
        }
        // A second pass puts mirrors behind the colour bubbles, and with them later in the
        // depth-first order. A mirror matches by its currentType and is not held back for slime.
        for (Bubble* other : neighbours) {
            const auto* mirror = dynamic_cast<MirrorBubble*>(other);
            if (!mirror || IsShutAway(*other) || !IsMatch(color_, mirror->currentType)) continue;
            matching.push_back(other);
        }
        return matching;
    }

    const Level& level_;
    ColorBubbleType color_;
    Group group_;
    /// Slimed bubbles beside the first one; they join only a group that is large enough without them.
    std::vector<Bubble*> slimed_;
};

void LogFound(const BubbleList& matches) {
    Log::Info(fmt::format("Find matchs : {}", matches.size()));
}

/// It works on a compact copy of the grid, since bubbles lie far apart in memory and each is met seven times.
class IslandSearch {
public:
    // The copy is a rectangle of Columns slots per stored row, spare row included. Odd rows are
    // one cell shorter, so their last slot stays null.
    explicit IslandSearch(const Level& level)
        : level_(level), spots_(level.Tiles.size() * level.Columns), bubbles_(spots_.size()) {
        for (int row = 0; row < std::ssize(level.Tiles); ++row) {
            for (int column = 0; column < std::ssize(level.Tiles[row]); ++column)
                bubbles_[Index({row, column})] = level.Tiles[row][column];
        }
        for (size_t index = 0; index < bubbles_.size(); ++index) {
            const Bubble* bubble = bubbles_[index];
            if (bubble) spots_[index] = {bubble->GetCell(), bubble->IsOnGrid(), !bubble->IsBeingDestroyed};
        }
        // An index is marked before it is pushed and so is pushed at most once; neither list can
        // outgrow this size.
        island_.reserve(spots_.size());
        pending_.reserve(spots_.size());
    }

    std::vector<BubbleList> FindFloating() {
        std::vector<BubbleList> floating;
        for (int start = 0; start < std::ssize(spots_); ++start) {
            // Marking the start here keeps Gather from pushing it again from a neighbour. A bubble
            // being destroyed can be a start, but it is never entered from another bubble.
            if (!bubbles_[start] || std::exchange(spots_[start].isVisited, true)) continue;
            Gather(start);
            // A single anchor holds up the whole island.
            if (std::ranges::any_of(island_, [this](int index) { return spots_[index].IsAnchor(); }))
                continue;
            BubbleList& bubbles = floating.emplace_back();
            for (const int index : island_) bubbles.emplace_back(bubbles_[index]);
        }
        return floating;
    }

private:
    struct Spot {
        Cell cell;
        bool isOnGrid = false;
        bool isStaying = false;
        bool isVisited = false;

        // A bubble in the top row that is being destroyed holds nothing up.
        bool IsAnchor() const { return cell.row == 0 && isStaying; }
    };

    // With 11 columns, cell {2, 3} is slot 25.
    int Index(Cell cell) const { return cell.row * level_.Columns + cell.column; }

    void Gather(int start) {
        island_.clear();
        pending_.push_back(start);
        while (!pending_.empty()) {
            const Spot& spot = spots_[island_.emplace_back(pending_.back())];
            pending_.pop_back();
            // A bubble off the grid stays in the island but leads to no neighbours, as its cell
            // cannot be relied on for a lookup.
            if (!spot.isOnGrid) continue;
            for (const Cell cell : spot.cell.Neighbours()) {
                // IsValidTile checks the column alone, so the row is tested here. Without the
                // column test {2, 11} would become slot 33 in an 11-column grid, which is {3, 0}.
                if (cell.row < 0 || cell.row >= level_.Rows || !level_.IsValidTile(cell.row, cell.column))
                    continue;
                const int index = Index(cell);
                Spot& other = spots_[index];
                if (other.isStaying && !std::exchange(other.isVisited, true)) pending_.push_back(index);
            }
        }
    }

    const Level& level_;
    std::vector<Spot> spots_;
    /// By the same index as `spots_`.
    std::vector<Bubble*> bubbles_;
    std::vector<int> island_;
    std::vector<int> pending_;
};

}  // namespace

BubbleList GetMatches(const Level& level, ColorBubble& colorBubble) {
    return GetMatches(level, colorBubble, DrawMatchColor(colorBubble));
}

ColorBubbleType DrawMatchColor(const ColorBubble& colorBubble) {
    // A single colour returns before the draw and so takes nothing from the rules' random
    // sequence.
    if (!ColorBubbleTypeUtill::isTwoColor(colorBubble.Type)) return colorBubble.Type;
    const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(colorBubble.Type);
    const ColorBubbleType color = Random::Rules().Range(0, 2) == 0 ? first : second;
    // Kept so that the rules know which half of a two-coloured shot was matched.
    if (RunningLevel* rules = RunningLevel::Current()) rules->lastShotBubbleColorType = color;
    return color;
}

BubbleList GetMatches(const Level& level, ColorBubble& colorBubble, ColorBubbleType color) {
    ColorSearch search(level, color);
    // The ice that it passes melts as the turn model says.
    BubbleList matches = search.Run(colorBubble);
    LogFound(matches);
    return matches;
}

// It takes the first half of a two-coloured bubble instead of drawing, so it leaves the random
// sequence and the recorded colour untouched. The real match may use the other half.
BubbleList PreviewMatches(const Level& level, ColorBubble& colorBubble) {
    ColorBubbleType color = colorBubble.Type;
    if (ColorBubbleTypeUtill::isTwoColor(color)) color = ColorBubbleTypeUtill::SplitTwoColor(color).first;
    return ColorSearch(level, color).Run(colorBubble);
}

BubbleList GetCoverTypeMatches(const Level& level, ColorBubble& colorBubble) {
    Group group;
    group.GrowFrom(colorBubble, [&](Bubble& bubble) {
        std::vector<Bubble*> alike;
        for (Bubble* other : GetNeighbours(level, &bubble)) {
            // Comparing with the bubble at hand is enough: each step keeps the cover type, so the
            // whole group shares that of the start.
            if (dynamic_cast<ColorBubble*>(other) && other->coverType == bubble.coverType)
                alike.push_back(other);
        }
        if (!alike.empty()) group.Add(bubble);
        return alike;
    });
    LogFound(group.members);
    return std::move(group.members);
}

std::vector<BubbleList> FindFloatingIslands(const Level& level) {
    return IslandSearch(level).FindFloating();
}

}  // namespace Corvalis::LevelUtils
