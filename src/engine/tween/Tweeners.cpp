/*
 * Sets an object's position from a blend, between two points or along a path.
 */
#include "engine/tween/Tweeners.h"

REGISTER_COMPONENT(PositionTweener);
REGISTER_COMPONENT(ScaleTweener);
REGISTER_COMPONENT(RotationTweener);
REGISTER_COMPONENT(PathTweener);

void PositionTweener::Describe(Description& d) {
    ValueTweener::Describe(d);
    d.Field("inWorld", inWorld);
}

void PositionTweener::Apply(float blend) {
    inWorld ? Object().SetPosition(ValueAt(blend)) : Object().SetLocalPosition(ValueAt(blend));
}

void PathTweener::Apply(float blend) {
    // Without points the object stays where it is.
    if (!path_.IsEmpty()) Object().SetPosition(path_.At(blend));
}
