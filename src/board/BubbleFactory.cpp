/*
 * Supplies the bubbles of a level from the pools and decides their colours. It keeps two lists:
 * `availableColors` settles the colours of random tiles, and `ShootingAvailableColor` holds the
 * single colours that the launcher may draw. PreLevelInitialize must run before random tiles are
 * created, and PostLevelInitialize once the board has its bubbles, since it reads the launcher's
 * colours from them. With an empty list the choice falls back to another list or to Blue.
 */
#include "board/BubbleFactory.h"

#include <algorithm>

#include "board/BubblePool.h"
#include "board/RunningLevel.h"
#include "board/boosters/LineBlastBubble.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/CollectableBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/covers/BubbleCover.h"
#include "board/grid/Level.h"
#include "board/grid/ListShuffle.h"
#include "board/levels/FileUtils.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/log/Qel.h"

namespace Corvalis {

REGISTER_COMPONENT(BubbleFactory);

namespace {

constexpr std::string_view kNoColorsMessage = "ShootingAvailableColor.Count == 0";

/// The same colour, or one half of a two-colour entry: the launcher hands out single colours.
ColorBubbleType SingleColorOf(ColorBubbleType color) {
    // Only the first half of a two-colour entry is used.
    return ColorBubbleTypeUtill::isTwoColor(color) ? ColorBubbleTypeUtill::SplitTwoColor(color).first : color;
}

}  // namespace

// Fixes the order of colours for the level. A stored order is taken as it is; otherwise the
// level's own list is shuffled in place and stored.
void BubbleFactory::PreLevelInitialize(LevelInfo& levelInfo) {
    std::optional<std::vector<ColorBubbleType>> stored = ColorOrder::Read();
    if (!stored) {
        ListShuffle::Shuffle(levelInfo.AvailableColors);
        ColorOrder::Store(levelInfo.AvailableColors);
    }
    availableColors = stored ? *std::move(stored) : levelInfo.AvailableColors;
    // Done after storing, so NONE is dropped from this list but stays in the stored order and in
    // `levelInfo`.
    std::erase(availableColors, ColorBubbleType::NONE);
}

// Rebuilds the launcher's list from what is on view, so a colour that has gone from the board is
// no longer drawn unless a goal still wants it.
void BubbleFactory::PostLevelInitialize(const Level& level) {
    ShootingAvailableColor.clear();
    for (const ColorBubble* bubble : level.GetVisibleBubbles<ColorBubble>()) {
        if (!bubble->IsBeingDestroyed) AllowColor(bubble->Type);
    }
    AllowWantedColors();
}

// Adds the colours of unfinished collecting goals. Without this, a goal could not be finished once
// its colour had left the board. Before the game has started it adds nothing.
void BubbleFactory::AllowWantedColors() {
    const RunningLevel* rules = RunningLevel::Current();
    if (!rules || !rules->GameStarted || !rules->levelInfo) return;
    for (const auto& goal : rules->levelInfo->Goals) {
        const auto* collect = dynamic_cast<const CollectBubblesGoal*>(goal.get());
        if (collect && collect->Collected() < collect->Amount) AllowColor(collect->Type);
    }
}

// Keeps the list free of NONE, two-colour values and duplicates. Bubbles of colours A, B and the
// pair AB together yield just two entries, so the number of bubbles does not weight the draw.
void BubbleFactory::AllowColor(ColorBubbleType color) {
    if (color == ColorBubbleType::NONE) return;
    if (ColorBubbleTypeUtill::isTwoColor(color)) {
        const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(color);
        AllowColor(first);
        AllowColor(second);
    } else if (std::ranges::count(ShootingAvailableColor, color) == 0) {
        ShootingAvailableColor.push_back(color);
    }
}

// Takes the colours from the level's description instead of the board, so all of them can be shot
// whatever is on view.
void BubbleFactory::ResetAvailableShootingBubbles(const LevelInfo& levelInfo) {
    ShootingAvailableColor.clear();
    for (const ColorBubbleType color : levelInfo.AvailableColors) AllowColor(color);
}

void BubbleFactory::Reset() {
    availableColors.clear();
    ShootingAvailableColor.clear();
}

// Blue keeps the game going when no colour is allowed; the error in the log is the only sign of
// it.
ColorBubbleType BubbleFactory::GetRandomColor() const {
    if (!ShootingAvailableColor.empty()) return ListShuffle::Pick(ShootingAvailableColor);
    Qel::LogError(kNoColorsMessage);
    return ColorBubbleType::Blue;
}

ColorBubbleType BubbleFactory::GetNextColor(ColorBubbleType color) const {
    const std::vector<ColorBubbleType>& colors = Rules().levelInfo->AvailableColors;
    // With three colours, the last one gives 3, which wraps to index 0. A colour that is not
    // listed gives 4 and also starts over at 0. An empty list makes `at` throw.
    const size_t next = std::ranges::find(colors, color) - colors.begin() + 1;
    return colors.at(next < colors.size() ? next : 0);
}

ColorBubbleType BubbleFactory::ColorFor(RandomBubbleType rule) const {
    if (availableColors.empty()) return ColorBubbleType::Blue;
    // A full random tile draws anew each time, so two such tiles may differ.
    if (rule == RandomBubbleType::FullRandom) return ListShuffle::Pick(availableColors);
    // Other rules are positions in the level's order, so tiles with the same rule get the same
    // colour. With three colours, a rule of value 4 takes index 1, the same as value 1.
    return availableColors[static_cast<size_t>(rule) % availableColors.size()];
}

// Picks the pool by the tile's dynamic type. A null tile fails each cast and so yields null, as
// does a type that is not handled here.
Bubble* BubbleFactory::TakeBubble(const TileInfo* tile) {
    BubblePool& pool = *BubblePool::Inst;
    if (const auto* color = dynamic_cast<const BubbleTileInfo*>(tile)) {
        ColorBubble& bubble = pool.GetColorBubble(color->Type);
        bubble.collectable = color->collectable;
        bubble.SetColor(color->Type);
        return &bubble;
    }
    if (const auto* random = dynamic_cast<const RandomBubbleTileInfo*>(tile))
        return &pool.GetColorBubble(ColorFor(random->Type));
    if (const auto* blocker = dynamic_cast<const BlockerTileInfo*>(tile)) {
        BlockerBubble& bubble = pool.GetBlockerBubble(blocker->BubbleType);
        // Only whether the counter is zero matters to the blocker, not its size.
        bubble.SetStartState(blocker->counterNum != 0);
        return &bubble;
    }
    if (const auto* booster = dynamic_cast<const BoosterTileInfo*>(tile)) {
        BoosterBubble& bubble = pool.GetBoosterBubble(booster->BubbleType);
        bubble.startDir = booster->startDir;
        // SetDir takes no argument, so `startDir` has to be in place before it is called.
        if (auto* arrow = dynamic_cast<LineBlastBubble*>(&bubble)) arrow->SetDir();
        return &bubble;
    }
    const auto* collectable = dynamic_cast<const CollectableTileInfo*>(tile);
    return collectable ? &pool.GetCollectableBubble(collectable->Type) : nullptr;
}

// Takes the bubble first and then hangs the tile's cover on it, if there is one. Null means that
// the tile calls for no bubble.
Bubble* BubbleFactory::CreateBubble(const TileInfo* tile) {
    Bubble* bubble = TakeBubble(tile);
    if (!bubble) return nullptr;
    const auto* covered = dynamic_cast<const CoveredTileInfo*>(tile);
    if (covered && covered->CoverType != CoverType::None)
        AddCover(*bubble, covered->CoverType, covered->counterNum);
    bubble->SetSpring(true);
    return bubble;
}

// Unlike GetRandomColor, an empty launcher list leads first to the level's colours, and to Blue
// only when those are missing too.
ColorBubble& BubbleFactory::CreateRandomColorBubble() {
    if (!ShootingAvailableColor.empty()) return CreateColorBubble(GetRandomColor());
    Qel::Log(kNoColorsMessage);
    // The level's list may hold two-colour entries, which have to be reduced to one colour for the
    // launcher.
    return CreateColorBubble(SingleColorOf(ColorFor(RandomBubbleType::FullRandom)));
}

ColorBubble& BubbleFactory::CreateColorBubble(ColorBubbleType color) {
    // `kAnyColor` draws by number from the game's single colours and consults neither of the two
    // lists, so the result may be a colour that the level does not use.
    if (color == kAnyColor)
        color = ColorBubbleType{Random::Rules().Range(0, ColorBubbleTypeUtill::SingleColorCount)};
    return BubblePool::Inst->GetColorBubble(color);
}

// A bubble carries one cover at most. A second request is logged and returns null, leaving the
// first cover and its type untouched.
BubbleCover* BubbleFactory::AddCover(Bubble& bubble, CoverType type, int counter) {
    if (bubble.cover) {
        Log::Error("Bub.coverTransform != null");
        return nullptr;
    }
    // The component is dereferenced unchecked, so each object in a cover pool must carry a
    // BubbleCover.
    BubbleCover& cover = *BubblePool::Inst->GetCoverPool(type).GetObject()->GetComponent<BubbleCover>();
    cover.Object().SetParent(&bubble.HangObject(), false);
    // Pooled objects are reused, so the placement is set back to the default instead of keeping
    // that of an earlier use.
    cover.Object().SetPlacement({});
    // One above the bubble, so that the cover is drawn over it: a bubble at 5 gets its cover at 6.
    cover.SetSortingOrder(bubble.GetSortingOrder() + 1);
    cover.SetParameter(counter);
    bubble.coverType = type;
    bubble.cover = &cover;
    return &cover;
}

}  // namespace Corvalis
