#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

class Data;
class Page;
class Texture;

/// Outside a canvas, this many art pixels are one unit. Under a canvas an art pixel is a unit.
inline constexpr float kPixelsPerUnit = 160;

/// The margins of a picture that do not stretch, in art pixels.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
};

/// A picture of an atlas, named "atlas/name". It is a cheap value, and may be empty.
class Sprite {
public:
    struct Cut {
        std::string name;
        std::shared_ptr<Page> page;
        /// Where the picture's lower left and upper right corners lie on the page, from 0 to 1, y down.
        Vec2 lowerLeft{0, 1}, upperRight{1, 0};
        Vec2 size{0};
        Vec2 pivot{0.5f};
        Border border{};
    };

    Sprite() = default;
    explicit Sprite(Cut cut) : cut_(std::make_shared<const Cut>(std::move(cut))) {}
    /// Throws a DataError when there is no such sprite. "" gives the empty one.
    explicit Sprite(std::string_view name);
    /// Empty when there is no such sprite.
    static Sprite Find(std::string_view name);
    static Sprite FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2{0.5f}, Border border = {});

    explicit operator bool() const { return cut_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return GetCut().name; }
    /// In art pixels.
    Vec2 Size() const { return GetCut().size; }
    Vec2 Pivot() const { return GetCut().pivot; }
    const Border& GetBorder() const { return GetCut().border; }
    /// Its rectangle around its pivot, in art pixels.
    Rect Bounds() const { return Rect::FromCorners(-Size() * Pivot(), Size() * (1.0f - Pivot())); }
    const Cut& GetCut() const;

    /// As a field, a sprite is written as its name.
    void Read(const Data& data);

private:
    std::shared_ptr<const Cut> cut_;
};
