/*
 * Both calls pass a screen point to ElementsAt and return its list; the one without an argument
 * takes the pointer's present position.
 */
#include "foundation/ui/UI_Raycaster.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"

REGISTER_COMPONENT(UI_Raycaster);

std::vector<SceneObject*> UI_Raycaster::GetRacastResult() const {
    return GetRacastResult(Input::PointerPosition());
}

std::vector<SceneObject*> UI_Raycaster::GetRacastResult(Vec2 pos) const {
    return ElementsAt(pos);
}
