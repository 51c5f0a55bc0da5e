#pragma once

#include "engine/core/Ref.h"

class Description;
class Image;
class Label;

/// The pass level and the bubbles counted towards the next one, as the widget and the popup both show them.
struct PassProgress {
    Ref<Label> LevelText;
    Ref<Label> BubbleCountText;
    Ref<Image> BubbleCountSlider;

    void Show() const;
    void Describe(Description& d);
};
