/*
 * Places a sprite by its pivot and mirrors it around that point, with the same flip for its bounds
 * and its drawing so that the two agree.
 */
#include "engine/graphics/SpriteGraphic.h"

#include "engine/data/Description.h"

REGISTER_COMPONENT(SpriteGraphic);

Affine SpriteGraphic::Flip() const {
    return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
}

Rect SpriteGraphic::LocalBounds() const {
    // The bounds lie around the pivot, so with the pivot at the left edge a flipped span of 0 to
    // 100 becomes -100 to 0.
    return (Affine::From(Vec2{0}, 0, Vec2{UnitsPerPixel()}) * Flip()).Apply(sprite.Bounds());
}

void SpriteGraphic::Draw(DrawList& list) {
    list.AddSprite(sprite, ArtToWorld(list) * Flip(), color);
}

void SpriteGraphic::Describe(Description& d) {
    Graphic::Describe(d);
    d.Field("sprite", sprite);
    d.Field("flipX", flipX);
    d.Field("flipY", flipY);
}
