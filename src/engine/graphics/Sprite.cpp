/*
 * Sprites are handles to a shared, constant Cut, found by name in the atlases or made around a
 * texture. Find reports a missing name by an empty sprite; the constructor and Read build on it
 * and turn that into an error, unless the name itself is empty.
 */
#include "engine/graphics/Sprite.h"

#include "engine/data/Data.h"
#include "engine/graphics/Atlases.h"
#include "engine/graphics/Texture.h"

namespace {

std::string NoSuchSprite(std::string_view name) {
    return "there is no sprite \"" + std::string(name) + "\"";
}

}  // namespace

Sprite::Sprite(std::string_view name) : Sprite(Find(name)) {
    if (!cut_ && !name.empty()) throw DataError(NoSuchSprite(name));
}

Sprite Sprite::Find(std::string_view name) {
    return Atlases::Find(name);
}

// Each call makes a new Cut, and sprites compare by the Cut they share, so two sprites made from
// one texture are not equal.
Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot, Border border) {
    if (!texture) return {};
    // Must be measured before the texture is moved into the Cut.
    const Vec2 size{texture->Width(), texture->Height()};
    return Sprite(
        Cut{.name = "texture", .page = std::move(texture), .size = size, .pivot = pivot, .border = border});
}

const Sprite::Cut& Sprite::GetCut() const {
    // Static, so that the reference given for an empty sprite stays valid.
    static const Cut kNothing;
    return cut_ ? *cut_ : kNothing;
}

void Sprite::Read(const Data& data) {
    const std::string& name = data.AsString();
    *this = Find(name);
    if (!cut_ && !name.empty()) data.Fail(NoSuchSprite(name));
}
