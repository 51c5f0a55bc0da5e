/*
 * Finds a named sound's WAV file and works out its length in seconds from the chunk headers.
 * Lengths are kept by name, so a file is measured once.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <map>

#include "engine/core/Global.h"
#include "engine/core/Resources.h"
#include "engine/data/Data.h"

namespace {

constexpr int kFileHeaderSize = 12;
/// Where the format chunk gives the bytes of one second.
constexpr int kByteRateOffset = 8;

Global<std::map<std::string, float>> lengths;

// The lowest byte comes first: 0x10 0x27 0 0 reads as 10000.
uint32_t ReadNumber(std::istream& file) {
    uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += 8) number |= static_cast<uint32_t>(file.get() & 0xff) << shift;
    return number;
}

/// Reads the chunk headers of a WAV file, and none of its samples.
float MeasureWave(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(kFileHeaderSize);
    uint32_t bytesPerSecond = 0;
    for (std::string chunk(4, ' '); file.read(chunk.data(), 4);) {
        const uint32_t size = ReadNumber(file);
        // 88200 bytes at 44100 a second last 2 seconds. This needs the format chunk to have come
        // before the samples.
        if (chunk == "data" && file && bytesPerSecond) return static_cast<float>(size) / bytesPerSecond;
        // Chunks are padded to an even size, so one of 5 bytes takes 6. Worked out now, because
        // reading the rate moves the position.
        const auto next = file.tellg() + std::streamoff(size) + std::streamoff(size % 2);
        if (chunk == "fmt ") bytesPerSecond = ReadNumber(file.ignore(kByteRateOffset));
        file.seekg(next);
    }
    return 0;
}

}  // namespace

std::optional<std::filesystem::path> AudioClip::File() const {
    return Resources::Find("sounds/" + name_ + ".wav");
}

float AudioClip::Length() const {
    const auto [entry, isNew] = lengths->try_emplace(name_, 0.0f);
    // A sound without a file is remembered as 0 and not looked for again.
    if (const auto file = isNew ? File() : std::nullopt) entry->second = MeasureWave(*file);
    return entry->second;
}

void AudioClip::Read(const Data& data) {
    name_ = data.AsString();
    if (*this && !Exists()) data.Fail("there is no sound called \"" + name_ + "\"");
}
