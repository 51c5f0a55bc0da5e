#include "board/boosters/MirrorBubble.h"

#include "board/Clips.h"
#include "board/KindIcons.h"
#include "board/RunningLevel.h"
#include "board/bubbles/ColorBubble.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/SpriteGraphic.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(MirrorBubble);

void MirrorBubble::Describe(Description& d) {
    BoosterBubble::Describe(d);
    d.Field("glass", glass_);
}

void MirrorBubble::OnEnable() {
    BoosterBubble::OnEnable();
    loaded_.reset();
    glass_->sprite = MirrorGlass(currentType);
    glass_->SetEnabled(true);
    QelEventManager::addEventListener(EventId::kOnSetShootBubble, this, &MirrorBubble::OnBubbleLoaded,
                                      InstanceId());
    // The bus still calls a listener that an earlier one has just taken off the board.
    QelEventManager::addEventListener(
        EventId::kScrollComplete, this,
        [this] {
            if (IsActiveAndEnabled() && IsLive()) ShowLoaded();
        },
        InstanceId());
}

void MirrorBubble::OnDisable() {
    BoosterBubble::OnDisable();
    QelEventManager::removeEventListenerByTag(EventId::kOnSetShootBubble, InstanceId());
    QelEventManager::removeEventListenerByTag(EventId::kScrollComplete, InstanceId());
}

void MirrorBubble::OnBubbleLoaded(ZEvent& event) {
    const auto* object = event.Object<SceneObject>();
    const auto* loaded = object ? object->GetComponent<ColorBubble>() : nullptr;
    if (!loaded || !IsLive()) return;
    loaded_ = loaded->Type;
    // The next bubble is loaded while a long shot, which was aimed at the colour shown, is still flying: the
    // mirror keeps its colour until the board has settled, and takes the new one as it does, before the next
    // shot can be aimed.
    if (Rules().IsTurnOver()) ShowLoaded();
}

void MirrorBubble::ShowLoaded() {
    if (!loaded_) return;
    currentType = *std::exchange(loaded_, std::nullopt);
    change_.Stop();
    change_ = StartRoutine(ChangeColor());
}

Routine MirrorBubble::ChangeColor() {
    glass_->sprite = MirrorGlass(currentType);
    glass_->SetEnabled(false);
    PlayThenLoop(Clips::kAction, Clips::kIdle);
    co_await Seconds(SkeletalAnim()->ClipLength(Clips::kAction));
    glass_->SetEnabled(true);
}

float MirrorBubble::StartPop() {
    change_.Stop();
    glass_->SetEnabled(false);
    SoundPlayer::PlaySoundFx(Sound::kGamePopMirror);
    return BoosterBubble::StartPop();
}

}  // namespace Corvalis
