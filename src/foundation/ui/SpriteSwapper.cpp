/*
 * Puts one of two sprites on the image found at creation, chosen by SetEnabled or toggled by
 * SwapSprite.
 */
#include "foundation/ui/SpriteSwapper.h"

#include "engine/data/Description.h"
#include "engine/graphics/Image.h"

REGISTER_COMPONENT(SpriteSwapper);

void SpriteSwapper::Describe(Description& d) {
    d.Field("enabledSprite", enabledSprite);
    d.Field("disabledSprite", disabledSprite);
    d.Handler("SwapSprite", this, &SpriteSwapper::SwapSprite);
    d.Handler("SetEnabled", this, &SpriteSwapper::SetEnabled);
}

void SpriteSwapper::OnCreate() {
    image = GetComponent<Image>();
}

void SpriteSwapper::SwapSprite() {
    // The image itself holds the state: showing anything but enabledSprite, even a sprite that is
    // neither of the two, it goes to enabledSprite.
    SetEnabled(image->sprite != enabledSprite);
}

void SpriteSwapper::SetEnabled(bool spriteEnabled) {
    image->sprite = spriteEnabled ? enabledSprite : disabledSprite;
}
