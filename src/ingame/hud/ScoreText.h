#pragma once

#include "engine/scene/Component.h"

class Label;

namespace Corvalis {

/// A number that rises from where it was scored, fades, and returns to its pool.
class ScoreText final : public Component {
public:
    void Initialize(int score, float seconds);

    void Describe(Description& d) override;

private:
    Ref<Label> scoreTextBorder;
    float fadeDuration = 0.2f;
};

}  // namespace Corvalis
