#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class ObjectPool;

/// A set of clips. A template writes it as a list of names, or as the folder whose clips it holds.
struct SoundCollection {
    std::vector<AudioClip> Sounds;

    void Read(const Data& data);
};

/// A scene's sound effects. It counts how often each clip is playing, so that a burst of pops stays a handful
/// of voices. Its object also carries the pool of players.
class SoundSystem final : public Component {
public:
    std::vector<SoundCollection> Collections;

    /// Dropped when too many of that clip are playing.
    void PlaySoundFx(std::string_view soundName);
    void PlaySoundFx(const AudioClip& clip);
    void KillSound(const AudioClip& clip);
    void SetSoundEnabled(bool isEnabled);
    void SetMusicEnabled(bool isEnabled);

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<ObjectPool> soundFxPool;
    std::map<std::string, AudioClip, std::less<>> nameToSound;
    std::map<AudioClip, int> audioClips;
};
