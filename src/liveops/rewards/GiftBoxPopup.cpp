/*
 * Plays a box's opening clip once, then loops the idle clip and tells the caller that the box is
 * open.
 */
#include "liveops/rewards/GiftBoxPopup.h"

#include "engine/animation/Skeleton.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/DelayedCall.h"

REGISTER_COMPONENT(GiftBoxPopup);

namespace {
constexpr std::string_view kOpenClip = "itemBox_open";
constexpr std::string_view kIdleClip = "itemBox_idle";
}  // namespace

void GiftBoxPopup::Describe(Description& d) {
    d.Field("spine", spine);
}

// With `isPlay` false, `onComplete` is dropped without being called, so a caller that waits for it
// must pass true.
void GiftBoxPopup::SetGrade(std::string_view, bool isPlay, Action onComplete) {
    SoundPlayer::PlaySoundFx(Sound::kOpneBoxSFX);
    spine->Reinitialize();
    if (isPlay) Play(std::move(onComplete));
}

void GiftBoxPopup::Play(Action onComplete) {
    spine->Play(kOpenClip);
    // The wait is the clip's own length, so the idle loop and the callback follow the opening even
    // if the clip is retimed.
    DelayedCall::Get()->call(this, spine->ClipLength(kOpenClip), [this, onComplete = std::move(onComplete)] {
        spine->Play(kIdleClip, true);
        if (onComplete) onComplete();
    });
}
