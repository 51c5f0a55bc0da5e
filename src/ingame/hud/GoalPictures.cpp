/*
 * Holds two small displays of a goal: one with its picture and an optional amount, the other with
 * its picture and a mark for success or failure.
 */
#include "ingame/hud/GoalPictures.h"

#include "engine/data/Description.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "ingame/hud/LevelGoalWidget.h"

namespace Corvalis {

REGISTER_COMPONENT(GoalItem);
REGISTER_COMPONENT(EndGameGoalWidget);

void GoalItem::Describe(Description& d) {
    d.Field("bubbleImage", bubbleImage);
    d.Field("amountText", amountText);
}

void GoalItem::Initialize(Sprite sprite, int amount) {
    // Sets the picture and clears the text, so the amount must be written after it.
    Initialize(std::move(sprite));
    amountText->SetText(std::to_string(amount));
}

void GoalItem::Initialize(Sprite sprite) {
    bubbleImage->sprite = std::move(sprite);
    amountText->SetText("");
}

void EndGameGoalWidget::Describe(Description& d) {
    d.Field("Image", Image);
    d.Field("TickImage", TickImage);
    d.Field("CrossImage", CrossImage);
}

void EndGameGoalWidget::Initialize(bool completed, const LevelGoalWidget& widget) {
    Image->sprite = widget.Image->sprite;
    // Both marks are set on each call, so a widget can be initialized again with the other result.
    TickImage->SetActive(completed);
    CrossImage->SetActive(!completed);
}

}  // namespace Corvalis
