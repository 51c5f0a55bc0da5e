#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Label;

namespace Corvalis {

class LevelGoalWidget;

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

/// A goal at the end of a level: its picture, with a tick or a cross.
class EndGameGoalWidget final : public Component {
public:
    void Initialize(bool completed, const LevelGoalWidget& widget);

    void Describe(Description& d) override;

private:
    Ref<::Image> Image;
    Ref<SceneObject> TickImage, CrossImage;
};

}  // namespace Corvalis
