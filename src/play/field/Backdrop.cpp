/*
 * Dresses the four layers with one theme's sprites, and stretches the high sky so that a tall
 * board never scrolls past it.
 */
#include "play/field/Backdrop.h"

#include "engine/data/Description.h"
#include "engine/graphics/Image.h"

namespace Corvalis {

REGISTER_COMPONENT(Backdrop);

void Backdrop::Describe(Description& d) {
    d.Field("Themes", Themes);
    d.Field("SpecialTheme", SpecialTheme);
    d.Field("LevelsPerTheme", LevelsPerTheme);
    d.Field("Sky", Sky);
    d.Field("HighSky", HighSky);
    d.Field("Far", Far);
    d.Field("Ground", Ground);
}

void Backdrop::ShowTheme(int levelNumber, bool isSpecialStage) {
    // With 10 levels per theme, levels 1 to 10 give 0 and level 11 gives 1; the modulo below
    // starts the themes over.
    const size_t stretch = std::max(levelNumber - 1, 0) / LevelsPerTheme;
    const std::string& theme = isSpecialStage ? SpecialTheme : Themes.at(stretch % Themes.size());
    Sky->sprite = Sprite(theme + "/sky");
    HighSky->sprite = Sprite(theme + "/sky_high");
    Far->sprite = Sprite(theme + "/far");
    Ground->sprite = Sprite(theme + "/ground");
}

void Backdrop::ReachUpTo(float worldY) {
    SceneObject& sky = HighSky->Object();
    const float tile = HighSky->sprite.Size().y;
    // Whole tiles plus a spare: a local height of 12 with tiles of 5 gives 3 + 1 tiles, so 20.
    const float tiles = std::ceil(std::max(sky.ToLocal({0, worldY}).y, 0.0f) / tile);
    sky.SetSize({sky.Size().x, (tiles + 1) * tile});
}

}  // namespace Corvalis
