#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Label;

namespace Corvalis {

/// A goal as a popup announces it: its picture, and how many it asks for.
class GoalItem final : public Component {
public:
    void Initialize(Sprite sprite, int amount);
    void Initialize(Sprite sprite);

    void Describe(Description& d) override;

private:
    Ref<Image> bubbleImage;
    Ref<Label> amountText;
};

}  // namespace Corvalis
