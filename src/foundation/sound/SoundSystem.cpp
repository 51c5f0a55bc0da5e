/*
 * Finds the clip for a name, checks the sound switch and the clip's count, and plays it on a
 * player from the pool beside it. The count rises when a player starts and falls when that player
 * reports its end through `KillSound`. The switches live in the preferences, which are read anew
 * for each sound.
 */
#include "foundation/sound/SoundSystem.h"

#include "engine/core/Resources.h"
#include "engine/data/Description.h"
#include "foundation/log/Qel.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/sound/BackgroundMusic.h"
#include "foundation/sound/SoundFx.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/Preferences.h"

REGISTER_COMPONENT(SoundSystem);

using namespace SoundPreference;

namespace {

int ClipLimit() {
    constexpr int kDefaultLimit = 4;
    // A stored limit of zero or less gives way to 4.
    const int limit = Preferences::GetInt(kClipLimit);
    return limit > 0 ? limit : kDefaultLimit;
}

}  // namespace

void SoundCollection::Read(const Data& data) {
    if (data.IsArray()) return ReadValue(Sounds, data);
    for (const std::string& path : Resources::List(data.AsString(), ".wav")) {
        // Keeps what follows the last slash. In a path without one, `rfind` gives `npos`, which
        // plus 1 wraps to 0, so the whole path stays.
        Sounds.emplace_back(path.substr(path.rfind('/') + 1));
    }
}

void SoundSystem::Describe(Description& d) {
    d.Field("Collections", Collections);
}

void SoundSystem::OnCreate() {
    for (const std::string_view key : {kSoundEnabled, kMusicEnabled, kPushEnabled}) {
        // Writes the defaults out, since the test in `PlaySoundFx` names no fallback. A switch the
        // player has turned off keeps its 0.
        if (!Preferences::HasKey(key)) Preferences::SetInt(key, 1);
    }
    soundFxPool = GetComponent<ObjectPool>();
    for (const SoundCollection& collection : Collections) {
        // When two clips share a name, the first one listed wins.
        for (const AudioClip& clip : collection.Sounds) nameToSound.try_emplace(clip.Name(), clip);
    }
}

void SoundSystem::OnStart() {
    soundFxPool->Initialize();
}

void SoundSystem::PlaySoundFx(std::string_view soundName) {
    // The limit is tested on this path alone; the overload that takes a clip does not look at it.
    // A clip not yet counted starts at 0, and with a limit of 4 the counts 0 to 4 still pass.
    const auto found = nameToSound.find(soundName);
    if (found == nameToSound.end()) {
        Qel::LogFormat("No sound data : {}", soundName);
    } else if (audioClips[found->second] <= ClipLimit()) {
        PlaySoundFx(found->second);
    }
}

void SoundSystem::PlaySoundFx(const AudioClip& clip) {
    if (!clip || Preferences::GetInt(kSoundEnabled) != 1) return;
    SceneObject* player = soundFxPool->GetObject();
    if (!player) return;
    // Counted once a player is in hand, so a refused request leaves no count that nothing would
    // take back.
    ++audioClips[clip];
    player->GetComponent<SoundFx>()->Play(clip);
}

void SoundSystem::KillSound(const AudioClip& clip) {
    // Stops at zero, so a surplus report cannot raise the number of playings allowed later.
    if (int& playing = audioClips[clip]; playing > 0) --playing;
}

void SoundSystem::SetSoundEnabled(bool isEnabled) {
    Preferences::SetInt(kSoundEnabled, isEnabled);
}

void SoundSystem::SetMusicEnabled(bool isEnabled) {
    Preferences::SetInt(kMusicEnabled, isEnabled);
    // Acts on the music now playing; a later scene's `BackgroundMusic` reads the stored switch for
    // itself.
    if (BackgroundMusic::Inst) BackgroundMusic::Inst->SetMuted(!isEnabled);
}
