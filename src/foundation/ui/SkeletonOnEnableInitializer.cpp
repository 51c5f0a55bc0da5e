/*
 * Reinitializes the skeleton, if the object has one, whenever this component is enabled.
 */
#include "foundation/ui/SkeletonOnEnableInitializer.h"

#include "engine/animation/Skeleton.h"
#include "engine/data/ComponentRegistry.h"

REGISTER_COMPONENT(SkeletonOnEnableInitializer);

void SkeletonOnEnableInitializer::OnEnable() {
    if (auto* skeleton = GetComponent<Skeleton>()) skeleton->Reinitialize();
}
