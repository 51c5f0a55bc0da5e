/*
 * Finds what lies under a point of the view by turning it into a world point through the main
 * camera and asking the draw order. The two conversions at the end take the same way between the
 * view and an object's own space.
 */
#include "engine/input/HitTest.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Graphic.h"

namespace {

std::vector<PlacedGraphic> HitsAt(Vec2 viewPoint) {
    const CameraView view = Camera::MainView();
    // A point outside the camera's part of the screen hits nothing, even where the world goes on
    // beyond it.
    if (!view.screen.Contains(viewPoint)) return {};
    return DrawOrder::HitsAt(view.ScreenToWorld(viewPoint));
}

}  // namespace

std::vector<SceneObject*> ElementsAt(Vec2 viewPoint) {
    std::vector<SceneObject*> elements;
    for (const PlacedGraphic& hit : HitsAt(viewPoint)) elements.push_back(&hit.graphic->Object());
    return elements;
}

// Only the frontmost hit is looked at. If it is not interactable the answer is null, so it still
// shields whatever lies behind it; ElementsAt lists such elements too.
SceneObject* ElementAt(Vec2 viewPoint) {
    const std::vector<PlacedGraphic> hits = HitsAt(viewPoint);
    return !hits.empty() && hits.front().surroundings.interactable ? &hits.front().graphic->Object()
                                                                   : nullptr;
}

// Takes points outside the screen as well, so a drag can be followed beyond its edge.
Vec2 ViewToLocal(const SceneObject& object, Vec2 viewPoint) {
    return object.ToLocal(Camera::MainView().ScreenToWorld(viewPoint));
}

Vec2 LocalToView(const SceneObject& object, Vec2 localPoint) {
    return Camera::MainView().WorldToScreen(object.ToWorld(localPoint));
}
