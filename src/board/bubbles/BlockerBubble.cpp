/*
 * Gives the obstacles their looks and plays the turns of those that act by themselves. OnEnable
 * signs up a slime or a switching black hole with OnceATurn, which leads to OnSettled; there the
 * obstacle asks the rules what the turn model noted for its cell and plays just that. A slime
 * checks its whole push before it moves a single bubble. `isOpen` means something different to
 * each kind that uses it, and decides the clip, the facing and the saved counter.
 */
#include "board/bubbles/BlockerBubble.h"

#include <ranges>
#include <vector>

#include "board/BubblePool.h"
#include "board/Clips.h"
#include "board/RunningLevel.h"
#include "board/bubbles/ColorBubble.h"
#include "board/bubbles/HangBody.h"
#include "board/effects/FxPool.h"
#include "board/goals/GoalEvents.h"
#include "board/grid/Level.h"
#include "engine/animation/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/EventManager.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(BlockerBubble);

namespace {

constexpr std::string_view kOpening = "Acion_on";
constexpr std::string_view kClosing = "Acion_off";
constexpr std::string_view kOpenIdle = "Idle_on";
constexpr std::string_view kClosedIdle = "Idle_off";
constexpr std::string_view kUnwrapping = "Pop2";
constexpr std::string_view kUnwrappedIdle = "Idle2";

bool ActsEveryTurn(BlockerBubbleType type) {
    return type == BlockerBubbleType::SWBlackHoleBubble || type == BlockerBubbleType::Slime;
}

}  // namespace

void BlockerBubble::Describe(Description& d) {
    Bubble::Describe(d);
    d.Field("Type", Type);
    d.Field("isOpen", isOpen);
}

void BlockerBubble::OnEnable() {
    // The base goes first because it restores the picture's scale, which StartLook then mirrors
    // for a slime; the other way round the mirroring would be lost.
    Bubble::OnEnable();
    // A mummy comes up without its wrapping whatever `isOpen` held, until SetStartState(true) is
    // called.
    SetStartState(isOpen && Type != BlockerBubbleType::Mummy);
    if (ActsEveryTurn(Type)) OnceATurn::Start(*this, [this] { OnSettled(); });
}

void BlockerBubble::OnDisable() {
    Bubble::OnDisable();
    OnceATurn::Stop(*this);
}

void BlockerBubble::SetStartState(bool open) {
    isOpen = open;
    if (Type == BlockerBubbleType::Slime) StartLook();
    if (Type == BlockerBubbleType::SWBlackHoleBubble)
        SkeletalAnim()->Play(open ? kOpenIdle : kClosedIdle, true);
    if (Type == BlockerBubbleType::Mummy) SkeletalAnim()->Play(open ? Clips::kIdle : kUnwrappedIdle, true);
}

void BlockerBubble::StartLook() {
    // It is drawn facing left.
    const float size = spriteTransform->LocalScale().y;
    // Only x changes sign. Both axes are built from y, which is never mirrored, so repeated calls
    // cannot flip it back by accident.
    spriteTransform->SetLocalScale({isOpen ? -size : size, size});
}

void BlockerBubble::UpdateState(bool open) {
    isOpen = open;
    PlayThenLoop(open ? kOpening : kClosing, open ? kOpenIdle : kClosedIdle);
}

void BlockerBubble::Unwrap() {
    isOpen = false;
    SoundPlayer::PlaySoundFx(Sound::kGamePopMummy);
    PlayThenLoop(kUnwrapping, kUnwrappedIdle);
}

void BlockerBubble::OnSettled() {
    if (!IsLive()) return;
    if (Type == BlockerBubbleType::Slime) return CheckSlimeBubble();
    // A switching hole turns where the turn model turned it.
    const auto turned = Rules().PlayNoted(TurnEvent::What::Changed, GetCell(),
                                          [](const TurnEvent& event) { return event.isOnceATurn; });
    // OnEnable signs up only two kinds and the slime has returned above, so this is a switching
    // hole.
    if (turned) UpdateState(!isOpen);
}

std::string_view BlockerBubble::BreakSound() const {
    return Type == BlockerBubbleType::Slime ? Sound::kGamePopSlime : Sound::kGamePopJar;
}

void BlockerBubble::CheckSlimeBubble() {
    // It pushes its row as the turn model pushed it, each bubble from the one beside it on into the next
    // cell, up to the gap, and fills the cell beside it with the bubble that the model made there. Where the
    // model pushed nothing, nothing moves.
    const Level& level = *Rules().level;
    const Cell beside{Row, Column + Facing()};
    if (!level.IsValidTile(beside.row, beside.column)) return;
    std::vector<Cell> moved;
    // Walks away from the slime until it meets an empty cell. Facing right from column 3, with
    // bubbles in 4 and 5 and a gap at 6, it collects 4 and 5. If the cell beside it is empty
    // already, it collects nothing and the slime just fills that cell.
    for (Cell from = beside; level.GetTile(from);) {
        const Cell to{from.row, from.column + Facing()};
        const bool isPushed = level.GetTile(from)->IsLive() && level.IsValidTile(to.row, to.column) &&
                              Rules().PlayNoted(TurnEvent::What::Moved, from, [to](const TurnEvent& event) {
                                  return event.isOnceATurn && event.to == to;
                              });
        // Nothing has moved yet, so giving up here leaves the row as it was.
        if (!isPushed) return;
        moved.push_back(from);
        from = to;
    }
    const auto drawn = Rules().PlayDrawn(TurnEvent::What::Spawned, beside, {});
    if (!drawn) return;

    const float seconds = SkeletalAnim()->ClipLength(Clips::kAction);
    // Farthest first, so that each target cell is free: 5 goes to 6, then 4 to 5, which leaves 4
    // for the new bubble.
    for (const Cell from : std::views::reverse(moved))
        MoveBubble(*level.GetTile(from), from.row, from.column + Facing(), seconds);
    MakeBubble(drawn->color, seconds);
    PlayThenLoop(Clips::kAction, Clips::kIdle);
}

// The player may shoot while the slime is still pushing, so the bubbles take their new cells at once and only
// their pictures follow.

void BlockerBubble::MoveBubble(Bubble& bubble, int row, int column, float seconds) {
    // Read before the bubble changes cells, as the slide has to start from the old place.
    const Vec2 from = bubble.HangPosition();
    Rules().level->Vacate(bubble);
    Rules().AddBubble(bubble, row, column, true);
    bubble.Body().SlideFrom(from, seconds);
}

void BlockerBubble::MakeBubble(ColorBubbleType color, float seconds) {
    const Cell beside{Row, Column + Facing()};
    ColorBubble& bubble = BubblePool::Inst->GetColorBubble(color);
    Rules().AddBubble(bubble, beside.row, beside.column, true);
    bubble.SetSpring(true);
    EventManager::RaiseEvent(ClearAllBubblesEvent{});
    bubble.Body().SlideFrom(HangPosition(), seconds);
    SceneObject& picture = *bubble.spriteTransform;
    // Read before the scale drops to 0, since the tween grows the picture back to it.
    const Vec2 fullSize = picture.LocalScale();
    picture.SetLocalScale(0);
    Tweens::Scale(picture, fullSize, seconds).WithEase(Ease::InQuad).OnComplete([] {
        SoundPlayer::PlaySoundFx(Sound::kGameActSlime);
    });
}

TilePtr BlockerBubble::GetTileInfo() const {
    auto tile = std::make_shared<BlockerTileInfo>();
    tile->BubbleType = Type;
    RecordCover(*tile);
    // The two states are stored as 1 or 0; other kinds leave the counter alone.
    if (ActsEveryTurn(Type) || Type == BlockerBubbleType::Mummy) tile->counterNum = isOpen;
    return tile;
}

bool BlockerBubble::CanBeDestroyed(bool) const {
    // The answer is the same for a booster as for anything else.
    return Type != BlockerBubbleType::Stone && Type != BlockerBubbleType::BlackHoleBubble &&
           Type != BlockerBubbleType::SWBlackHoleBubble;
}

SceneObject* BlockerBubble::ShowExplosionFx(FxPool& fxPool) {
    return PlaceEffect(fxPool.GetBlockerBubbleParticle(Type));
}

}  // namespace Corvalis
