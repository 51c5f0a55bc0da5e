#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// Shows one of two sprites on its object's image.
class SpriteSwapper final : public Component {
public:
    Sprite enabledSprite;
    Sprite disabledSprite;

    void SwapSprite();
    /// Chooses the sprite. Component::SetEnabled is still the component's own switch.
    void SetEnabled(bool spriteEnabled);

    void Describe(Description& d) override;

private:
    void OnCreate() override;

    Ref<Image> image;
};
