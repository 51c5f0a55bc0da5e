/*
 * Nothing is cached: each call tests the graphic on the same object, and a missing or disabled one
 * counts as not visible.
 */
#include "board/effects/UpdateVisibility.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphic.h"

namespace Corvalis {

REGISTER_COMPONENT(UpdateVisibility);

bool UpdateVisibility::Visible() const {
    const Graphic* picture = GetComponent<Graphic>();
    return picture && picture->IsActiveAndEnabled() &&
           picture->WorldBounds().Overlaps(Camera::MainView().world);
}

}  // namespace Corvalis
