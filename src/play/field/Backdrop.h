#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Image;

namespace Corvalis {

/// The landscape behind a level, in layers. It changes every few levels.
class Backdrop final : public Component {
public:
    /// Atlases that each hold the sprites "sky", "sky_high", "far" and "ground".
    std::vector<std::string> Themes;
    std::string SpecialTheme;
    int LevelsPerTheme = 10;
    Ref<Image> Sky, HighSky, Far, Ground;

    void ShowTheme(int levelNumber, bool isSpecialStage);
    /// Carries the sky on up to a height in the world.
    void ReachUpTo(float worldY);

    void Describe(Description& d) override;
};

}  // namespace Corvalis
