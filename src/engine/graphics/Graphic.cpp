/*
 * Holds what drawable components share: entering themselves in the walk over the scene, testing
 * points and mapping art pixels to the world. A graphic enters itself without its surroundings,
 * which the walk fills in afterwards.
 */
#include "engine/graphics/Graphic.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/data/Description.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DrawOrder.h"

namespace {

Global<std::map<std::string, Material>> materials;

}  // namespace

Material* Graphic::SharedMaterial() const {
    // The first use of a name creates its material with default values, and later insertions into
    // the map do not move it.
    return material.empty() ? nullptr : &(*materials)[material];
}

float Graphic::UnitsPerPixel() const {
    return Object().GetComponentInParent<Canvas>() ? 1 : 1 / kPixelsPerUnit;
}

bool Graphic::Contains(Vec2 worldPoint) const {
    // An object scaled to nothing maps every point to its own origin; the second test rules that out.
    return LocalBounds().Contains(Object().ToLocal(worldPoint)) && WorldBounds().Contains(worldPoint);
}

void Graphic::Describe(Description& d) {
    d.Field("color", color);
    d.Field("blend", blend);
    d.Field("sortingOrder", sortingOrder);
    d.Field("blocksTouches", blocksTouches);
    d.Field("material", material);
}

Affine Graphic::ArtToWorld(const DrawList& list) const {
    const Affine& toWorld = Object().LocalToWorld();
    // Only the axes are scaled, since the origin is already in the world. At 1/160, the art point
    // (160, 0) lands one local unit along x.
    return {toWorld.xAxis * list.pen.unitsPerPixel, toWorld.yAxis * list.pen.unitsPerPixel, toWorld.origin};
}

void Graphic::OnGather(Gathering& gathering) {
    const Material* shared = SharedMaterial();
    gathering.graphics.push_back(
        {.graphic = this,
         .sortingOrder = sortingOrder,
         .renderQueue = shared ? shared->renderQueue : Material::kDefaultRenderQueue});
}
