/*
 * Encodes a bitmap as QOI in one pass. Each pixel takes the first form that fits: part of a run,
 * an index into the pixels seen, or a change from the previous pixel. A decoder rebuilds the same
 * previous pixel and table as it reads, so both must be updated exactly as the format lays down.
 */
#include "baker/sprites/Qoi.h"

#include <array>
#include <initializer_list>

namespace baker {
namespace {

constexpr int kOpIndex = 0x00;
constexpr int kOpDiff = 0x40;
constexpr int kOpLuma = 0x80;
constexpr int kOpRun = 0xc0;
constexpr int kOpRgb = 0xfe;
constexpr int kOpRgba = 0xff;
// A run is stored less one, so 62 gives 0xfd; 63 and 64 would collide with `kOpRgb` and `kOpRgba`.
constexpr int kLongestRun = 62;

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
    int Hash() const { return (r * 3 + g * 5 + b * 7 + a * 11) % 64; }
};

void Put(std::string& out, std::initializer_list<int> bytes) {
    for (const int byte : bytes) out.push_back(char(byte));
}

bool FitsBits(int value, int bits) {
    // The range of a signed number of that many bits: 2 bits hold -2 to 1.
    return value >= -(1 << (bits - 1)) && value < 1 << (bits - 1);
}

void PutChange(std::string& out, Pixel from, Pixel to) {
    if (from.a != to.a) return Put(out, {kOpRgba, to.r, to.g, to.b, to.a});
    // The differences wrap round into a signed byte, as the format wants.
    // NOLINTNEXTLINE(bugprone-signed-char-misuse)
    const int r = int8_t(to.r - from.r), g = int8_t(to.g - from.g), b = int8_t(to.b - from.b);
    if (FitsBits(r, 2) && FitsBits(g, 2) && FitsBits(b, 2)) {
        // Adding 2 makes each difference unsigned: a change of (1, 0, -1) is stored as 3, 2 and 1,
        // which gives 0x79.
        Put(out, {kOpDiff | (r + 2) << 4 | (g + 2) << 2 | (b + 2)});
    } else if (FitsBits(g, 6) && FitsBits(r - g, 4) && FitsBits(b - g, 4)) {
        // Red and blue are stored relative to green: a change of (12, 10, 9) gives 0xaa, then
        // 0xa7.
        Put(out, {kOpLuma | (g + 32), (r - g + 8) << 4 | (b - g + 8)});
    } else {
        Put(out, {kOpRgb, to.r, to.g, to.b});
    }
}

}  // namespace

std::string EncodeQoi(const Bitmap& bitmap) {
    std::string out = "qoif";
    for (const int side : {bitmap.width, bitmap.height}) Put(out, {side >> 24, side >> 16, side >> 8, side});
    Put(out, {4, 0});  // Four channels of sRGB.

    std::array<Pixel, 64> seen;
    Pixel previous{.a = 255};
    int run = 0;
    const auto endRun = [&] {
        if (run > 0) Put(out, {kOpRun | (run - 1)});
        run = 0;
    };
    for (const uint32_t argb : bitmap.pixels) {
        const Pixel pixel{uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
        if (pixel == previous) {
            if (++run == kLongestRun) endRun();
            continue;
        }
        // The run must be written before the pixel that ends it, or the decoder would repeat the
        // wrong one.
        endRun();
        if (seen[pixel.Hash()] == pixel) {
            Put(out, {kOpIndex | pixel.Hash()});
        } else {
            PutChange(out, previous, pixel);
        }
        previous = seen[pixel.Hash()] = pixel;
    }
    endRun();
    Put(out, {0, 0, 0, 0, 0, 0, 0, 1});
    return out;
}

}  // namespace baker
