#pragma once

#include <array>
#include <string_view>

#include "engine/graphics/Pixmap.h"

/// Unpacks a QOI file some rows at a time, so that a large page need never be in memory whole.
class QoiReader {
public:
    static constexpr size_t kHeaderSize = 14;

    /// The bytes must outlive the reader.
    explicit QoiReader(std::string_view bytes);

    /// 0 when there is no header.
    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixmap NextRows(int count);

private:
    uint8_t NextByte() { return at_ < bytes_.size() ? static_cast<uint8_t>(bytes_[at_++]) : 0; }
    int NextSide();
    void ReadOperation();

    std::string_view bytes_;
    size_t at_ = 0;
    int width_ = 0, height_ = 0;
    Rgba pixel_{0, 0, 0, 255};
    /// How often `pixel_` is still to be given.
    int repeats_ = 0;
    std::array<Rgba, 64> seen_{};
};
