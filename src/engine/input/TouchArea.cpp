/*
 * Gives an invisible graphic its bounds.
 */
#include "engine/input/TouchArea.h"

#include "engine/data/Description.h"

REGISTER_COMPONENT(TouchArea);

Rect TouchArea::LocalBounds() const {
    const Rect rect = Object().LocalRect();
    // Grows the rectangle on all four sides: 40 by 40 with a reach of 10 becomes 60 by 60.
    return Rect::FromCorners(rect.Min() - reach, rect.Max() + reach);
}

void TouchArea::Describe(Description& d) {
    Graphic::Describe(d);
    d.Field("reach", reach);
}
