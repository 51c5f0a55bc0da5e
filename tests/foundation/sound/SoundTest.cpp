/*
 * Checks which sounds can be heard after requests to SoundPlayer, after changes of its settings
 * and after collisions. The tests don't listen to events but count the audio sources in the world
 * that are playing a given clip. Time is stepped between the cases so that finished sounds drop
 * out of that count.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "foundation/BareScreenTest.h"
#include "foundation/sound/BackgroundMusic.h"
#include "foundation/sound/OnCollideSoundPlayer.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/sound/SoundPoolSizeCtrl.h"

namespace {

/// Stands for a bubble, whose knocks are heard.
struct Knocker final : Component, AudibleOnImpact {};

struct SoundTest : BareScreenTest {
    // A source counts only while it plays, so a sound that was cut off or has ended is left out
    // even if its source still holds the clip.
    static int Playing(std::string_view name) {
        return std::ranges::count_if(
            World::Get().FindComponents<AudioSource>(),
            [&](const AudioSource* source) { return source->IsPlaying() && source->clip.Name() == name; });
    }
};

TEST_F(SoundTest, ABurstIsLimitedForEachClipAndSilentWhenSoundIsOff) {
    // The second round shows that the limit of five is for sounds playing together: once the first
    // five have ended, five more are let through.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 10; ++i) SoundPlayer::PlaySoundFx(Sound::kGamePopBubble);
        EXPECT_EQ(Playing(Sound::kGamePopBubble), 5);
        StepSeconds(2);
    }
    SoundPlayer::SetSoundEnabled(false);
    SoundPlayer::PlaySoundFx(Sound::kGamePopBubble);
    EXPECT_EQ(Playing(Sound::kGamePopBubble), 0);
}

TEST_F(SoundTest, ACutSoundsEndDoesNotStopTheNextOneOnItsPlayer) {
    auto* pool = World::Get().FindComponent<SoundPoolSizeCtrl>();
    pool->Init();
    // With a single player each new sound takes it over from the one before, which is why the
    // button sound is gone below.
    pool->MaxInstance = 1;
    SoundPlayer::PlaySoundFx(Sound::kComBtn);
    SoundPlayer::PlaySoundFx(Sound::kGameShot);
    EXPECT_EQ(Playing(Sound::kComBtn), 0);
    SoundPlayer::PlaySoundFx("Music_Level");
    // Long enough for the ends of the two cut sounds to fall due. Neither may stop the music,
    // which now uses the same player.
    StepSeconds(3);
    EXPECT_EQ(Playing("Music_Level"), 1);
}

TEST_F(SoundTest, MusicSwitchedOffIsMutedNowAndInTheNextScene) {
    // Looks Inst up on each call, so after LoadScreen it asks whichever music object is current
    // then.
    const auto isMuted = [] { return BackgroundMusic::Inst->GetComponent<AudioSource>()->mute; };
    EXPECT_FALSE(isMuted());
    SoundPlayer::SetMusicEnabled(false);
    EXPECT_TRUE(isMuted());
    LoadScreen();
    EXPECT_TRUE(isMuted());
}

TEST_F(SoundTest, AKnockIsHeardAboveFiveUnitsASecondAndOnlyFromABubble) {
    auto& wall = Make<OnCollideSoundPlayer>("Wall");
    auto& bubble = Make<CircleCollider>("Bubble");
    bubble.Object().AddComponent<Knocker>();
    auto& stone = Make<CircleCollider>("Stone");
    struct Case {
        Collider* other;
        Vec2 relativeVelocity;
        int heard;
    };
    // The velocity (3, -4) has a length of exactly 5 and stays silent, so the limit itself is
    // excluded; 5.01 is heard. The stone is faster than both but has no component marked
    // AudibleOnImpact.
    for (const Case& c : {Case{&bubble, {3, -4}, 0}, {&bubble, {0, 5.01f}, 1}, {&stone, {0, 9}, 0}}) {
        wall.OnContact({*c.other, c.relativeVelocity});
        EXPECT_EQ(Playing(Sound::kBounceUI), c.heard)
            << c.other->Object().Name() << " " << c.relativeVelocity.y;
        // Lets the bubble's knock end, or the stone's case would still count it.
        StepSeconds(2);
    }
}

}  // namespace
