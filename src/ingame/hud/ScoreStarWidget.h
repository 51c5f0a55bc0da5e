#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;

namespace Corvalis {

/// The share of a bar that a value fills, in whole percent rounded down. An empty range counts as filled.
inline float BarFraction(int value, int most) {
    // NOLINTNEXTLINE(bugprone-integer-division): the division is meant to drop the fraction of a percent.
    return most > 0 ? static_cast<float>(int64_t{value} * 100 / most) / 100 : 1;
}

/// A star on a bar, which lights up when the bar reaches it.
class ScoreStarWidget final : public Component {
public:
    void Activate();
    void Deactivate();
    bool IsOn() const { return isOn_; }

    /// Goes to the place of `threshold` on a bar that ends at `most`, and goes out.
    void PlaceOn(const ::Image& bar, int threshold, int most);
    /// Lights up with a burst, or goes out, as the value demands. True when it has just lit up.
    bool Follow(int value);

    void Describe(Description& d) override;

private:
    void OnCreate() override { Deactivate(); }

    Ref<::Image> Image;
    Sprite OnSprite, OffSprite;

    int threshold_ = 0;
    bool isOn_ = false;
};

}  // namespace Corvalis
