/*
 * Shows how one goal ended: Initialize takes the picture from the goal's widget in the level and
 * turns on either the tick or the cross, never both.
 */
#include "ingame/hud/EndGameGoalWidget.h"

#include "engine/data/Description.h"
#include "engine/graphics/Image.h"
#include "ingame/hud/LevelGoalWidget.h"

namespace Corvalis {

REGISTER_COMPONENT(EndGameGoalWidget);

void EndGameGoalWidget::Describe(Description& d) {
    d.Field("Image", Image);
    d.Field("TickImage", TickImage);
    d.Field("CrossImage", CrossImage);
}

void EndGameGoalWidget::Initialize(bool completed, const LevelGoalWidget& widget) {
    Image->sprite = widget.Image->sprite;
    TickImage->SetActive(completed);
    CrossImage->SetActive(!completed);
}

}  // namespace Corvalis
