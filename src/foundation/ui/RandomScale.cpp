/*
 * Draws one number between scaleMin and scaleMax on start and makes it the object's local scale.
 */
#include "foundation/ui/RandomScale.h"

#include "engine/core/Random.h"
#include "engine/data/Description.h"

REGISTER_COMPONENT(RandomScale);

void RandomScale::Describe(Description& d) {
    d.Field("scaleMin", scaleMin);
    d.Field("scaleMax", scaleMax);
}

void RandomScale::OnStart() {
    Object().SetLocalScale(Random::Looks().Range(scaleMin, scaleMax));
}
