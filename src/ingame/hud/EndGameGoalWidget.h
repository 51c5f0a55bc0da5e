#pragma once

#include "engine/scene/Component.h"

class Image;

namespace Corvalis {

class LevelGoalWidget;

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
