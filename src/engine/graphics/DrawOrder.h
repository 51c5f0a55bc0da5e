#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

class DrawList;
class Graphic;
class SceneObject;

/// What a graphic takes over from the canvases, opacity groups and masks on and above its object.
struct Surroundings {
    /// Set under a canvas.
    std::optional<int> canvasOrder;
    float opacity = 1;
    /// In the world.
    std::optional<Rect> clip;
    bool blocksTouches = true;
    bool interactable = true;
};

struct PlacedGraphic {
    Graphic* graphic = nullptr;
    Surroundings surroundings{};
    int sortingOrder = 0;
    int renderQueue = 0;

    /// Whether a touch at that point stops at this graphic.
    bool IsHit(Vec2 worldPoint) const;
};

/// The walk over the scene, as the components of one object see it.
struct Gathering {
    Surroundings surroundings;
    std::vector<PlacedGraphic>& graphics;
};

/// The order of the scene's graphics. It needs no drawing, and holds until the scene next changes.
namespace DrawOrder {

/// What the graphics on that object take over from it and from everything above it.
Surroundings SurroundingsOf(const SceneObject& object);
/// Every graphic that is switched on, the hindmost first.
std::vector<PlacedGraphic> BackToFront();
/// The graphics that block a touch at that point, the foremost first.
std::vector<PlacedGraphic> HitsAt(Vec2 worldPoint);
/// Fills the list with all that the main camera sees.
void DrawScene(DrawList& list);

}  // namespace DrawOrder
