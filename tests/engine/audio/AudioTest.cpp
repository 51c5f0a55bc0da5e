/*
 * Plays clips and sources with no device, with a driver that cannot be opened and with SDL's disk
 * driver, which writes the output to a file. The driver is chosen through environment variables,
 * so a test sets them before it opens the device, and the fixture clears the driver's name
 * afterwards. Tests step the engine while the device works on its own thread, then judge sound by
 * the end of the recording, where nothing but zero bytes means silence.
 */
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/data/Description.h"
#include "support/EngineTest.h"

namespace {

struct AudioTest : EngineTest {
    ~AudioTest() override {
        // This body runs before the members are destroyed, so the engine is gone while the folder
        // with the recording still exists.
        engine.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    /// Opens a device that writes its output to a file.
    void OpenRecorder() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        AudioDevice::Open();
    }
    /// Steps in real time, since the device has a thread of its own.
    bool Eventually(const std::function<bool()>& condition) {
        // With 5 ms of sleep a try, 4000 tries give up after 20 seconds at the earliest.
        for (int tries = 0; tries < 4000 && !condition(); ++tries) {
            StepFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The condition is asked again after the loop, so success on the last step still counts.
        // It must therefore hold when asked twice in a row.
        return condition();
    }
    /// Waits for output, recorded from now on, that ends in sound or in silence.
    bool Becomes(bool audible) {
        constexpr size_t kTail = 16384;
        const size_t before = ReadFile(recording).value_or("").size();
        return Eventually([&] {
            const std::string bytes = ReadFile(recording).value_or("");
            // Until a full tail of new bytes has arrived, the tail could still contain sound from
            // before the call.
            if (bytes.size() < before + kTail) return false;
            // A single non-zero byte makes the tail audible, so silence needs all 16384 bytes to
            // be zero.
            return audible == (bytes.find_first_not_of('\0', bytes.size() - kTail) != std::string::npos);
        });
    }
    static AudioSource& Music() {
        return SceneObject::Create("Music").AddComponent<AudioSource>([](AudioSource& source) {
            source.clip = AudioClip("Music_Lobby");
            source.loop = source.streamed = source.autoPlay = true;
        });
    }

    TemporaryFolder folder;
    // Must be declared after the folder, whose path it is built from.
    std::filesystem::path recording = folder.Path() / "output.raw";
};

TEST_F(AudioTest, WithoutADeviceAClipStillLastsItsLength) {
    auto& source = Make<AudioSource>();
    source.clip = AudioClip("Game_Win");
    const float length = source.clip.Length();
    ASSERT_GT(length, 0.2f);
    ASSERT_LT(length, 10);
    source.Play();
    // The two steps end 0.05 seconds before and after the clip's end.
    StepSeconds(length - 0.05);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());

    EXPECT_EQ(AudioClip("Nothing").Length(), 0);
    EXPECT_THROW(Document::Parse("clip", R"("Nothing")").Root().As<AudioClip>(), DataError);
}

TEST_F(AudioTest, ADeviceThatFailsIsReportedOnceAndTheGameGoesOn) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice::Open();
    AudioSource& music = Music();
    ASSERT_TRUE(Eventually([&] { return !logged.empty(); }));
    // Further frames give a second report the chance to appear; the matcher below accepts exactly
    // one entry.
    StepFrames(5);
    EXPECT_THAT(logged, testing::ElementsAre(testing::StartsWith("Playing without sound")));
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, MusicJoinsALateDeviceAndObeysMuteAndPause) {
    AudioSource& music = Music();
    StepFrames(5);
    OpenRecorder();
    // The source began to play before there was a device and gets no second call to play.
    ASSERT_TRUE(Becomes(true));
    music.mute = true;
    EXPECT_TRUE(Becomes(false));
    music.mute = false;
    EXPECT_TRUE(Becomes(true));
    engine->Pause();
    EXPECT_TRUE(Becomes(false));
    engine->Resume(1);
    EXPECT_TRUE(Becomes(true));
    music.Object().Destroy();
    EXPECT_TRUE(Becomes(false));
}

TEST_F(AudioTest, StoppingAnOldVoiceSparesTheNewOneOnItsChannel) {
    OpenRecorder();
    ASSERT_TRUE(Eventually(AudioDevice::IsReady));
    const auto old = AudioDevice::Play(AudioClip("Button"), false, 1);
    AudioDevice::Stop(old);
    const auto newer = AudioDevice::Play(AudioClip("Game_Win"), true, 1);
    // The handle is stale by now. Stopping it again must not silence the voice that started later.
    AudioDevice::Stop(old);
    EXPECT_TRUE(Becomes(true));
    AudioDevice::Stop(newer);
    EXPECT_TRUE(Becomes(false));
}

}  // namespace
