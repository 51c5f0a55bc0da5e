#pragma once

#include <vector>

#include "engine/data/Template.h"

class Image;
class Label;

namespace Corvalis {

class ScoreStarWidget;

/// A bar with any number of evenly spaced stars.
class StarProgressWidget final : public Component {
public:
    /// Lays `divide` stars along a bar that ends at `most`, in place of any earlier ones.
    void Fill(int divide, int most);
    void UpdateProgressBar(int value);

    void Describe(Description& d) override;

private:
    /// Optional.
    Ref<Label> progressText;
    Ref<Image> progressBarImage;
    Ref<SceneObject> starRoot;
    Template starPrefab;

    std::vector<Ref<ScoreStarWidget>> scoreStarWidgets;
    int Max = 100;
};

}  // namespace Corvalis
