#include "board/covers/CreatureCovers.h"

#include "board/BubbleFactory.h"
#include "board/Clips.h"
#include "board/RunningLevel.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "engine/animation/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(ProtectCover);
REGISTER_COMPONENT(BeetleCover);

namespace {

constexpr float kWalkSeconds = 0.3f;
constexpr std::string_view kGrowing = "Create";

}  // namespace

void CreatureCover::Describe(Description& d) {
    PerTurnCover::Describe(d);
    d.Field("creature", creature_);
}

void CreatureCover::OnCreate() {
    PerTurnCover::OnCreate();
    seat_ = creature_->Object().LocalPosition();
}

void CreatureCover::OnEnable() {
    PerTurnCover::OnEnable();
    creature_->Object().SetLocalPosition(seat_);
    ShowCreature(true);
}

bool CreatureCover::HasCreature() const {
    return creature_->Object().IsActive();
}

Skeleton* CreatureCover::Creature() const {
    return creature_;
}

void CreatureCover::ShowCreature(bool isPresent) {
    creature_->Object().SetActive(isPresent);
}

bool CreatureCover::Crush() {
    StopAllRoutines();
    if (creature_->HasClip(Clips::kCrush)) creature_->Play(Clips::kCrush);
    return PerTurnCover::Crush();
}

void CreatureCover::OnTurn(Bubble& host) {
    DoGimmick(host);
}

void CreatureCover::DoGimmick(Bubble& bubble) {
    if (!bubble.IsLive() || !HasCreature() || IsCoverDestroyed) return;
    // Where the turn model sent it, or nowhere: the walk is the model's.
    MoveAsDrawn(bubble, LevelUtils::GetNeighbours(*Rules().level, &bubble));
}

bool CreatureCover::MoveAsDrawn(Bubble& bubble, const BubbleList& neighbours) {
    using What = TurnEvent::What;
    const CoverType type = bubble.coverType;
    const Level& level = *Rules().level;
    // The creatures act in the order in which they were laid, in the model as on the board: the first walk of
    // one of their kind that nothing has played yet is this one's.
    const auto isWalk = [type](const TurnEvent& event) {
        return event.isOnceATurn && event.cover == type &&
               (event.what == What::Changed || event.what == What::Flew);
    };
    const auto fits = [&](const TurnEvent& event) {
        if (event.what == What::Changed) {
            // A new one, from this one on to a neighbour.
            const Bubble* there = level.GetTile(event.cell);
            return event.to == bubble.GetCell() && there && Holds(neighbours, there) && there->IsLive() &&
                   !there->cover && CanWalkTo(*there);
        }
        // Or on to one of ours beside it that it had left.
        const Bubble* there = level.GetTile(event.to);
        const auto* other = there && there->coverType == type ? there->GetCover<CreatureCover>() : nullptr;
        return event.cell == bubble.GetCell() && other && !other->HasCreature() && Holds(neighbours, there);
    };
    const auto walk = Rules().PlayNextDrawn(isWalk, fits);
    if (!walk) return false;
    if (walk->what == What::Flew) {
        SendCreatureTo(*level.GetTile(walk->to)->GetCover<CreatureCover>(), false);
        return true;
    }
    BubbleCover* laid = BubbleFactory::Inst->AddCover(*level.GetTile(walk->cell), type, 0);
    SoundPlayer::PlaySoundFx(SpreadSound());
    SendCreatureTo(static_cast<CreatureCover&>(*laid), true);
    return true;
}

void CreatureCover::SendCreatureTo(CreatureCover& destination, bool isNew) {
    ShowCreature(false);
    // A leaf that was hidden under its beetle still has to be peeled, so the player must see it again.
    ActiveSkeletalAnim(true);
    destination.ShowCreature(true);
    destination.StartRoutine(destination.WalkIn(creature_->Object().Position(), isNew));
}

Routine CreatureCover::WalkIn(Vec2 from, bool isNew) {
    if (isNew) ActiveSkeletalAnim(false);
    creature_->Object().SetPosition(from);
    // It walks over the covers on its way.
    ++creature_->sortingOrder;
    co_await Tweens::MoveLocal(creature_->Object(), seat_, kWalkSeconds).WithEase(Ease::InOutQuad);
    creature_->sortingOrder = GetSortingOrder();
    if (!isNew) co_return;
    ActiveSkeletalAnim(true);
    PlayThenLoop(kGrowing, Clips::kIdle);
}

bool ProtectCover::CanWalkTo(const Bubble& bubble) const {
    const auto* blocker = dynamic_cast<const BlockerBubble*>(&bubble);
    return !blocker || blocker->Type != BlockerBubbleType::Empty;
}

std::string_view ProtectCover::SpreadSound() const {
    return Sound::kGameCreateWeb;
}

void BeetleCover::RemoveLeaf() {
    if (isBeetle()) return ActiveSkeletalAnim(false);
    if (auto* bubble = dynamic_cast<ColorBubble*>(Host())) bubble->RemoveCover(false);
}

std::string_view BeetleCover::SpreadSound() const {
    return Sound::kGameCreateLeaf;
}

}  // namespace Corvalis
