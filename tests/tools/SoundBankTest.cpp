/*
 * Checks baked sounds by measuring their samples, and checks how scores are parsed and how bad
 * recipes are reported. The helpers read a WAV file into signals between -1 and 1 and measure
 * their loudness in decibels. The first test walks the shipped sounds, while the fixture bakes a
 * recipe of one clip in a temporary folder and reads the result back, so its tests cover the way
 * from JSON to the written file.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <unistd.h>

#include "baker/sounds/Score.h"
#include "baker/sounds/Signal.h"
#include "baker/sounds/SoundBank.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::ThrowsMessage;

// Copies the bytes, since a field in the string need not be aligned for T. The whole field must
// lie within the string, as at() checks its first byte only.
template <class T>
T FieldAt(const std::string& bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, &bytes.at(offset), sizeof value);
    return value;
}

// Expects the samples right after a header of 44 bytes, 16 bits each and interleaved: with two
// channels, the first frame is at 44 and 46, the next at 48 and 50. A stored 16384 becomes 0.5.
Channels ReadWav(const fs::path& file) {
    constexpr std::size_t kHeaderSize = 44;
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(FieldAt<int>(bytes, 24), 44100);
    EXPECT_EQ(FieldAt<std::uint32_t>(bytes, 40), bytes.size() - kHeaderSize);
    Channels channels(FieldAt<std::int16_t>(bytes, 22));
    for (std::size_t at = kHeaderSize; at < bytes.size();) {
        for (Signal& channel : channels) {
            channel.push_back(FieldAt<std::int16_t>(bytes, at) / 32768.f);
            at += 2;
        }
    }
    return channels;
}

// The mean power of the span, where a steady 1 gives 0 and a full sine about -3. It divides by the
// whole span even if the signal ends sooner, so a span that runs past the end reads quieter.
double Decibels(const Signal& signal, double from, double seconds) {
    double energy = 0;
    const std::size_t end = std::min(signal.size(), Frames(from + seconds));
    for (std::size_t frame = Frames(from); frame < end; ++frame) energy += signal[frame] * signal[frame];
    return 10 * std::log10(energy / Frames(seconds));
}

// Takes windows of 0.1 seconds that start every 0.05, so a short sound is not missed by falling
// across the edge of two. Silence comes out as -100, not as minus infinity.
double LoudestMoment(const Signal& signal) {
    double loudest = -100;
    for (double at = 0; Frames(at) < signal.size(); at += 0.05)
        loudest = std::max(loudest, Decibels(signal, at, 0.1));
    return loudest;
}

TEST(ShippedSounds, AreDistinctLevelMatchedAndFreeOfClippingAndClicks) {
    std::set<Signal> heard;
    std::map<std::string, double> musicLoudness;
    for (const fs::path& file : fs::directory_iterator(QUORBLE_BAKED_SOUNDS)) {
        SCOPED_TRACE(file.filename());
        const bool music = file.filename().string().starts_with("Music_");
        const Channels channels = ReadWav(file);
        EXPECT_EQ(channels.size(), music ? 2u : 1u);
        if (music)
            musicLoudness[file.stem()] =
                Decibels(channels.front(), 0, static_cast<double>(channels.front().size()) / kSampleRate);
        for (const Signal& signal : channels) {
            // The set spans all files and channels, so it also fails a stereo piece whose two
            // sides are the same.
            EXPECT_TRUE(heard.insert(signal).second);
            EXPECT_THAT(LoudestMoment(signal), AllOf(Ge(-30), Le(-14)));
            EXPECT_LT(std::max(std::ranges::max(signal), -std::ranges::min(signal)), 0.75);
            EXPECT_NEAR(signal.front(), 0, 0.002);
            EXPECT_NEAR(signal.back(), 0, music ? 0.01 : 0.0001);
        }
    }
    EXPECT_FALSE(heard.empty());
    // The lobby's piece and the level's follow one another, so neither may sound louder on the whole.
    ASSERT_EQ(musicLoudness.size(), 2u);
    EXPECT_NEAR(musicLoudness.begin()->second, musicLoudness.rbegin()->second, 1.5);
}

TEST(Score, ReadsNotesChordsHitsHoldsAndRests) {
    // Bar lines take no step, so this makes eight. A4 and its dash last two steps, the dash after
    // the rest prolongs nothing, and the chord at step 4 becomes two notes of three steps each.
    const Score score = ParseScore("A4 - . - | A3+A5 - - o |");
    EXPECT_EQ(score.steps, 8);
    const std::vector<Score::Note> expected{
        {0, 2, 440}, {4, 3, 220}, {4, 3, 880}, {7, 1, std::nullopt, 0.45}};
    EXPECT_EQ(score.notes, expected);
    // Counted in semitones from A4 at 440: C#4 is 8 below, and 440 * 2^(-8/12) is 277.18.
    EXPECT_NEAR(*ParseScore("C#4").notes[0].hz, 277.18, 0.01);
    EXPECT_NEAR(*ParseScore("Bb2").notes[0].hz, 116.54, 0.01);
}

class SoundBank : public testing::Test {
protected:
    SoundBank() { create_directories(folder_); }
    ~SoundBank() override { remove_all(folder_); }

    Channels Bake(const std::string& recipe) {
        // The stream is a temporary, so the file is closed and complete before the baker reads it.
        std::ofstream(folder_ / "clips.json") << "{\"Clip\": " << recipe << "}";
        BakeSounds(folder_, folder_ / "out");
        return ReadWav(folder_ / "out/Clip.wav");
    }

private:
    // The process number keeps test processes that run side by side out of each other's folders.
    fs::path folder_ = fs::temp_directory_path() / ("quorble-sounds-" + std::to_string(getpid()));
};

TEST_F(SoundBank, PlaysANoteAtItsPitchAndLevelWhateverItsGain) {
    const Signal note = Bake(R"({"level": -6, "layers": [{"notes": "A5", "step": 1, "gain": 40}]})").front();
    int cycles = 0;
    // Counts each fall from above zero to zero or below, which a plain tone makes once a cycle:
    // 880 in the first second for A5.
    for (std::size_t frame = 1; frame < Frames(1); ++frame) cycles += note[frame - 1] > 0 && note[frame] <= 0;
    EXPECT_NEAR(cycles, 880, 1);
    EXPECT_NEAR(Decibels(note, 0.5, 0.1), -25, 0.2);
}

TEST_F(SoundBank, ALoopsLastNoteRingsOnIntoItsStartWithoutAJump) {
    // Four steps of 0.25 make one second. A3 starts at 0.75, so its release of 0.6 runs past the
    // end and must be heard at the start, where the score itself has only rests.
    const Signal loop =
        Bake(R"({"loop": true, "layers": [{"notes": ". . . A3", "step": 0.25, "release": 0.6}]})").front();
    ASSERT_EQ(loop.size(), Frames(1));
    EXPECT_GT(Decibels(loop, 0.06, 0.1), -28);
    for (std::size_t frame = 0; frame < loop.size(); ++frame) {
        // The remainder compares the last frame with the first, so the seam is held to the same
        // limit as the rest.
        ASSERT_NEAR(loop[frame], loop[(frame + 1) % loop.size()], 0.008) << frame;
    }
}

TEST_F(SoundBank, NamesTheClipAndTheMistakeInABadRecipe) {
    const std::map<std::string, std::string> mistakes{
        {R"({"layers": []})", "no layers"},
        {R"({"layers": [{"gian": 1}]})", "unknown field \"gian\""},
        {R"({"layers": [{"voice": "kazoo"}]})", "unknown voice \"kazoo\""},
        {R"({"layers": [{"gain": "loud"}]})", "gain"},
        {R"({"layers": [{"gain": 0}]})", "silent"},
        {R"({"layers": [{"hz": [440, 0]}]})", "\"hz\" must be above 0"},
        {R"({"layers": [{"notes": "C4 H4"}]})", "\"H4\" is not a note"},
        {R"({"layers": [{"notes": ["x x |", "x |"]}]})", "bar 2"},
        {R"({"loop": true, "layers": [{"notes": "x x x"}, {"notes": "x x"}]})", "does not fit"}};
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { Bake(mistake.first); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Clip"), HasSubstr(mistake.second))));
    }
}

}  // namespace
}  // namespace baker
