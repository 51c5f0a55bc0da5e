/*
 * Fills in a goal's picture and, if an amount is given, its number.
 */
#include "ingame/hud/GoalItem.h"

#include "engine/data/Description.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"

namespace Corvalis {

REGISTER_COMPONENT(GoalItem);

void GoalItem::Describe(Description& d) {
    d.Field("bubbleImage", bubbleImage);
    d.Field("amountText", amountText);
}

void GoalItem::Initialize(Sprite sprite, int amount) {
    // Has to come first, because this overload blanks the text that the next line sets.
    Initialize(std::move(sprite));
    amountText->SetText(std::to_string(amount));
}

void GoalItem::Initialize(Sprite sprite) {
    bubbleImage->sprite = std::move(sprite);
    amountText->SetText("");
}

}  // namespace Corvalis
