#pragma once

#include "engine/graphics/Graphic.h"

/// How a sprite covers a rectangle.
enum class ImageMode {
    Stretch,     ///< A sprite that has a border keeps it (nine-slice).
    KeepAspect,  ///< As large as fits inside.
    Cover,       ///< As small as covers it all; the rest is cut off.
    Tiled,
};

/// From where a partly filled image grows.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite, or a plain colour, over its object's rectangle. An object without a size takes the sprite's.
class Image : public Graphic {
public:
    Sprite sprite;
    ImageMode mode = ImageMode::Stretch;
    /// The size at which borders and tiles are drawn.
    float detailScale = 1;
    bool flipX = false;
    bool flipY = false;

    /// A nine-slice bar grows with both its ends kept; any other picture is uncovered. Round fills start at
    /// the top.
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;

    Image() { blocksTouches = true; }

    /// Gives its object the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list) override;
    void Describe(Description& d) override;

protected:
    void OnCreate() override;
};
