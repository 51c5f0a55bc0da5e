/*
 * Plays sounds through SDL_mixer: effects as chunks held in memory, and one streamed track as its
 * music. Open starts a thread that opens the device, and IsReady, which Play and Stream ask first,
 * collects the result on the caller's thread; until then both return kNoVoice. One counter numbers
 * the voices of both kinds, so SetVolume and Stop accept either and look up which it is. All of
 * this state sits in one Global, whose destructor closes the device.
 */
#include "engine/audio/AudioDevice.h"

#include <future>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

using AudioDevice::kNoVoice;
using AudioDevice::Voice;

namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second one buffer lasts about 12 ms, which is part of the delay before a sound
// is heard.
constexpr int kBufferFrames = 512;
constexpr int kChannelCount = 32;
/// Effects are kept in memory up to this size, which holds all that a level commonly plays.
constexpr size_t kMostEffectBytes = 3 << 20;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

std::optional<std::string> OpenMixerHere() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        // Copied before the shutdown below, because Mix_GetError points into SDL's own error
        // buffer, which later SDL calls may overwrite.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    Mix_AllocateChannels(kChannelCount);
    return std::nullopt;
}

/// Gives the reason when it fails. A sound server can take seconds to answer, so this runs on its own thread,
/// which SDL did not start and so does not clear up: its error texts are freed here.
std::optional<std::string> OpenMixer() {
    std::optional<std::string> failure = OpenMixerHere();
    SDL_TLSCleanup();
    return failure;
}

bool IsBeingHeard(const Mix_Chunk& chunk) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // Mix_GetChunk still names a channel's last chunk after it has finished, so Mix_Playing
        // has to agree.
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == &chunk) return true;
    }
    return false;
}

struct Mixer {
    std::future<std::optional<std::string>> opening;
    bool isOpen = false;
    bool isPaused = false;
    std::map<AudioClip, Chunk> chunks;
    Music music;
    Voice lastVoice = kNoVoice;
    Voice musicVoice = kNoVoice;
    std::array<Voice, kChannelCount> channelVoices{};

    // An opening still under way is waited for, or its device would be left open. Music and chunks
    // go before Mix_CloseAudio; left to the members' own destructors, they would be freed after
    // it.
    ~Mixer() {
        if (opening.valid()) FinishOpening();
        if (!isOpen) return;
        music.reset();
        chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void FinishOpening() {
        // This leaves the future invalid, so each opening is collected once, and Open may try
        // again after a failure.
        const std::optional<std::string> failure = opening.get();
        isOpen = !failure;
        if (failure) Log::Warning("Playing without sound: " + *failure);
    }

    /// Over the limit, all effects but those being heard are forgotten, to be read again when next played.
    void MakeRoom() {
        size_t bytes = 0;
        for (const auto& [clip, chunk] : chunks) bytes += chunk ? chunk->alen : 0;
        if (bytes <= kMostEffectBytes) return;
        // Freeing a chunk cuts off the channels that play it, hence the check. Null entries stay:
        // they mark clips that failed to load, so that Play neither reads nor reports them again.
        std::erase_if(chunks, [](const auto& entry) { return entry.second && !IsBeingHeard(*entry.second); });
    }

    // Channels not used yet hold kNoVoice, so callers must turn that value away first. A channel
    // keeps its number after its sound ends, until the next sound takes it, so an ended voice may
    // still be found.
    std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(channelVoices, voice);
        if (found == channelVoices.end()) return std::nullopt;
        return found - channelVoices.begin();
    }
};
Global<Mixer> mixer;

// With SDL_mixer's maximum of 128, a volume of 0.5 gives 64, and 1.7 is clamped to 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

// Gives a raw pointer that the caller must take ownership of, or null, with an error logged, when
// there is no file or the loader fails.
template <class Loader>
auto Load(const AudioClip& clip, Loader load) {
    const auto file = clip.File();
    const auto loaded = file ? load(file->c_str()) : nullptr;
    if (!loaded) Log::Error("The sound \"" + clip.Name() + "\" could not be loaded");
    return loaded;
}

}  // namespace

void AudioDevice::Open() {
    if (!mixer->isOpen && !mixer->opening.valid()) mixer->opening = std::async(std::launch::async, OpenMixer);
}

bool AudioDevice::IsReady() {
    const auto& opening = mixer->opening;
    // A wait of zero seconds only polls, so a slow device never holds up a frame.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        mixer->FinishOpening();
    }
    return mixer->isOpen && !mixer->isPaused;
}

void AudioDevice::SetPaused(bool paused) {
    // Kept even while the device is closed, so that IsReady refuses new sounds if it opens during
    // a pause.
    mixer->isPaused = paused;
    if (!mixer->isOpen) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

Voice AudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    if (!IsReady()) return kNoVoice;
    // Done before the entry is made, and only for a clip not yet held; a silent one in memory
    // might otherwise be dropped just before it plays.
    if (!mixer->chunks.contains(clip)) mixer->MakeRoom();
    const auto [entry, isNew] = mixer->chunks.try_emplace(clip);
    if (isNew) entry->second.reset(Load(clip, [](const char* path) { return Mix_LoadWAV(path); }));
    // This is -1 when all 32 channels are busy; the new sound is then dropped, but its chunk stays
    // in memory.
    const int channel = Mix_GroupAvailable(-1);
    if (!entry->second || channel < 0) return kNoVoice;

    // A channel keeps the volume of its last sound, so it is set before each playing.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, entry->second.get(), loop ? -1 : 0);
    return mixer->channelVoices[channel] = ++mixer->lastVoice;
}

Voice AudioDevice::Stream(const AudioClip& clip, bool loop, float volume) {
    if (!IsReady()) return kNoVoice;
    // The new track is loaded before the old one is freed, which stops it. If loading fails, the
    // old one stops all the same and the voice returned is silent.
    mixer->music.reset(Load(clip, Mix_LoadMUS));
    Mix_VolumeMusic(MixerVolume(volume));
    // Mix_PlayMusic counts playings while Mix_PlayChannel counts repeats, so once is 1 here and 0
    // there.
    if (mixer->music) Mix_PlayMusic(mixer->music.get(), loop ? -1 : 1);
    return mixer->musicVoice = ++mixer->lastVoice;
}

void AudioDevice::SetVolume(Voice voice, float volume) {
    if (voice == kNoVoice) return;
    if (voice == mixer->musicVoice) Mix_VolumeMusic(MixerVolume(volume));
    if (const auto channel = mixer->ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
}

void AudioDevice::Stop(Voice voice) {
    if (voice == kNoVoice) return;
    // A voice whose stream was since replaced no longer matches, so its holder cannot stop the
    // newer music.
    if (voice == mixer->musicVoice) mixer->music.reset();
    if (const auto channel = mixer->ChannelOf(voice)) Mix_HaltChannel(*channel);
}
