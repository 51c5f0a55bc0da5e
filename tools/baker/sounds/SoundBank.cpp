/*
 * Renders each recipe of a folder to a WAV file. The recipes are all read before the output folder
 * is made, so one that cannot be read stops the bake before anything is written. A clip that fails
 * later leaves the clips before it on disk, in the order of their names.
 */
#include "baker/sounds/SoundBank.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "baker/sounds/Mixdown.h"

namespace baker {
namespace {

constexpr const char* kExtension = ".wav";
constexpr int kBytesPerSample = 2;

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) bytes.push_back(static_cast<char>(value >> (8 * byte)));
}

// The length counts the content alone, without the eight bytes of id and length before it.
std::string Chunk(std::string id, const std::string& content) {
    AppendLittleEndian(id, content.size(), 4);
    return id + content;
}

std::string EncodeWav(const Channels& channels) {
    constexpr int kPcm = 1;
    const std::uint32_t bytesPerFrame = channels.size() * kBytesPerSample;
    std::string format;
    AppendLittleEndian(format, kPcm, 2);
    AppendLittleEndian(format, channels.size(), 2);
    AppendLittleEndian(format, kSampleRate, 4);
    AppendLittleEndian(format, kSampleRate * bytesPerFrame, 4);
    AppendLittleEndian(format, bytesPerFrame, 2);
    AppendLittleEndian(format, 8 * kBytesPerSample, 2);

    std::string data;
    // Samples are interleaved frame by frame, which needs at least one channel and channels of
    // equal length.
    for (std::size_t frame = 0; frame < channels.front().size(); ++frame) {
        for (const Signal& channel : channels) {
            // Only the two low bytes are kept, which hold negative samples in two's complement:
            // -0.5 becomes -16384, written as 00 c0. The mix must stay within -1 to 1 to fit them.
            AppendLittleEndian(data, std::lround(channel[frame] * INT16_MAX), kBytesPerSample);
        }
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

void BakeClip(const Recipe& recipe, const std::filesystem::path& file) try {
    const std::string wav = EncodeWav(MixDown(recipe));
    if (!(std::ofstream(file, std::ios::binary) << wav << std::flush))
        throw std::runtime_error("cannot write it");
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

}  // namespace

void BakeSounds(const std::filesystem::path& folder, const std::filesystem::path& output) {
    const auto recipes = ReadRecipes(folder);
    create_directories(output);
    for (const auto& [name, recipe] : recipes) BakeClip(recipe, output / (name + kExtension));
}

}  // namespace baker
