/*
 * Plays one clip, then gives its object back to the pool, either when the timer runs out or when
 * the sound is cut. Both ends pass through `KillSoundFx`, which reports the end so that the count
 * of playing clips falls again.
 */
#include "foundation/sound/SoundFx.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/sound/SoundPlayer.h"

REGISTER_COMPONENT(SoundFx);

namespace {
// Added to the clip's length: a clip of 2 s holds its player for 2.1 s.
constexpr float kTailSeconds = 0.1f;
}

void SoundFx::OnCreate() {
    audioSource = GetComponent<AudioSource>();
}

void SoundFx::Play(const AudioClip& clip) {
    if (!clip) return;
    audioSource->clip = clip;
    audioSource->Play();
    // A routine ends when the player is pooled, so a cut sound's end never stops the next one.
    StartRoutine(KillAfter(clip.Length() + kTailSeconds));
}

Routine SoundFx::KillAfter(float seconds) {
    co_await Seconds(seconds);
    KillSoundFx();
}

void SoundFx::KillSoundFx() {
    auto* marker = GetComponent<PooledObject>();
    // A player already back in the pool has reported its end, and a second report would lower the
    // count twice.
    if (marker->isInPool) return;
    marker->ReturnToPool();
    if (audioSource->clip) SoundPlayer::KillSound(std::exchange(audioSource->clip, {}));
}

void SoundFx::KillSoundFxManual() {
    audioSource->Stop();
    KillSoundFx();
}
