#pragma once

#include <array>

#include "engine/scene/Component.h"

class Image;
class Label;

namespace Corvalis {

class ScoreStarWidget;

/// The running score, and the bar on which it earns its three stars.
class ScoreWidget final : public Component {
public:
    /// Starts a level that has these star scores.
    void Fill(int star1, int star2, int star3);
    void UpdateProgressBar(int score);

    void Describe(Description& d) override;

private:
    void ShowScore(int score);

    Ref<Label> scoreText;
    Ref<Image> progressBarImage;
    std::array<Ref<ScoreStarWidget>, 3> starImages;

    int fullScore_ = 1;
};

}  // namespace Corvalis
