/*
 * Counts a shield down from two touches, with a new clip at each, and sends it to the pool after
 * the breaking clip's length.
 */
#include "board/covers/ShieldCover.h"

#include "board/Clips.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/DelayedCall.h"

namespace Corvalis {

REGISTER_COMPONENT(ShieldCover);

namespace {

constexpr std::string_view kShieldWhole = "standing";
constexpr std::string_view kShieldBreaking = "crush2";

}  // namespace

void ShieldCover::OnEnable() {
    BubbleCover::OnEnable();
    Level = kTouches;
    SetAni(kShieldWhole, true);
}

void ShieldCover::OnTouch() {
    // Level goes 2 to 1 (first crack), then 1 to 0 (break). A touch during the breaking clip takes
    // it to -1 and has no effect, so the return is scheduled once.
    if (--Level >= 0) SoundPlayer::PlaySoundFx(Sound::kGamePopShield);
    if (Level == 1) SetAni(Clips::kCrush, false);
    if (Level != 0) return;
    SetAni(kShieldBreaking, false);
    // Timed apart from the clip, which a blast may replace.
    DelayedCall::Get()->call(this, AniDuration(kShieldBreaking), [this] { ReturnToPool(); });
}

void ShieldCover::RestoreState(int level) {
    while (Level > std::max(level, 0)) OnTouch();
}

}  // namespace Corvalis
