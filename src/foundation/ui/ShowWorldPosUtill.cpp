/*
 * Copies the object's position and rotation into the two fields each frame.
 */
#include "foundation/ui/ShowWorldPosUtill.h"

#include "engine/data/Description.h"

REGISTER_COMPONENT(ShowWorldPosUtill);

void ShowWorldPosUtill::Describe(Description& d) {
    d.Field("Position", Position);
    d.Field("Angle", Angle);
}

void ShowWorldPosUtill::OnUpdate() {
    Position = Object().Position();
    // glm::mod follows the divisor's sign, so -90 degrees becomes 270.
    Angle = glm::mod(Object().Rotation(), 360.0f);
}
