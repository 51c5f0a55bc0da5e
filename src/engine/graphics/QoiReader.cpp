/*
 * Decodes QOI pixels strictly in file order, since each operation builds on the state left by
 * those before: the last pixel, what remains of its run and a table of 64 earlier pixels. NextRows
 * fills its rows from that state and calls ReadOperation whenever a run is used up. Past the end
 * of the bytes NextByte gives 0, so a file cut short still yields full rows.
 */
#include "engine/graphics/QoiReader.h"

namespace {

constexpr std::string_view kSignature = "qoif";
constexpr uint8_t kOpRgb = 0xfe, kOpRgba = 0xff;
// The other operations are told by their two high bits, and carry a value in the rest.
constexpr uint8_t kOpIndex = 0x00, kOpDiff = 0x40, kOpLuma = 0x80;
constexpr uint8_t kValueBits = 0x3f;

// The casts wrap modulo 256, as the format expects: 255 + 1 gives 0.
Rgba Shifted(Rgba pixel, int red, int green, int blue) {
    return {uint8_t(pixel.r + red), uint8_t(pixel.g + green), uint8_t(pixel.b + blue), pixel.a};
}

}  // namespace

QoiReader::QoiReader(std::string_view bytes) : bytes_(bytes), at_(kSignature.size()) {
    if (bytes.size() < kHeaderSize || !bytes.starts_with(kSignature)) return;
    width_ = NextSide();
    height_ = NextSide();
    at_ = kHeaderSize;
}

// Four bytes, the highest first; no page is large enough to use the first two.
int QoiReader::NextSide() {
    at_ += 2;
    // Read in a statement of its own, because C++ does not fix which operand of | is evaluated
    // first.
    const int high = NextByte();
    return high << 8 | NextByte();
}

Pixmap QoiReader::NextRows(int count) {
    Pixmap rows(width_, count);
    for (Rgba& pixel : rows.pixels) {
        // A run may go on past the end of a row or of this call, so the count is kept in the
        // reader.
        if (repeats_ == 0) ReadOperation();
        pixel = pixel_;
        --repeats_;
    }
    return rows;
}

void QoiReader::ReadOperation() {
    const uint8_t operation = NextByte();
    const int kind = operation & ~kValueBits, value = operation & kValueBits;
    repeats_ = 1;
    // These two share their high bits with a run, so they must be tested first. That leaves 62 as
    // the longest run.
    if (operation == kOpRgb || operation == kOpRgba) {
        // Braces evaluate from left to right, which keeps the bytes in the order red, green, blue,
        // alpha.
        pixel_ = {NextByte(), NextByte(), NextByte(), operation == kOpRgba ? NextByte() : pixel_.a};
    } else if (kind == kOpIndex) {
        pixel_ = seen_[value];
    } else if (kind == kOpDiff) {
        // Each two-bit field holds a change from -2 to 1: 0x5b changes red by -1, green by 0 and
        // blue by 1.
        pixel_ = Shifted(pixel_, (value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
    } else if (kind == kOpLuma) {
        const int green = value - 32, others = NextByte();
        // Red and blue are stored relative to green's change: 0xa3 0x5c gives green +3, red 3 + 5
        // - 8 = 0 and blue 3 + 12 - 8 = 7.
        pixel_ = Shifted(pixel_, green + (others >> 4) - 8, green, green + (others & 15) - 8);
    } else {
        repeats_ = value + 1;
    }
    // The slot follows from the colour alone, so a later index operation can name it. Opaque black
    // goes to 2805 % 64 = 53.
    seen_[(pixel_.r * 3 + pixel_.g * 5 + pixel_.b * 7 + pixel_.a * 11) % seen_.size()] = pixel_;
}
