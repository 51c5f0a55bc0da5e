#pragma once

#include "engine/graphics/Graphic.h"

/// A sprite at its own size, with its pivot on its object's origin. Without a sprite it draws nothing.
class SpriteGraphic final : public Graphic {
public:
    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;
    void Describe(Description& d) override;

private:
    Affine Flip() const;
};
