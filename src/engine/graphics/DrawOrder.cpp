/*
 * Walks the scene from its roots down and lets the components of each object add graphics and
 * change the surroundings. The gathering is copied at each level, so a change reaches descendants
 * but not siblings, while all levels append to one shared list. Sorting that list gives the
 * drawing order, and touches are answered from it in reverse, so what is drawn last is hit first.
 */
#include "engine/graphics/DrawOrder.h"

#include <ranges>

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphic.h"
#include "engine/scene/World.h"

namespace {

/// What the object's own components add to what it takes over from above.
void GatherOwn(const SceneObject& object, Gathering& gathering) {
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled()) component->OnGather(gathering);
    }
}

void Gather(const SceneObject& object, Gathering gathering) {
    if (!object.IsActive()) return;
    // The object's own graphics get their surroundings only after all its components have run, so
    // a mask or opacity group also counts for a graphic listed before it.
    const size_t first = gathering.graphics.size();
    GatherOwn(object, gathering);
    for (PlacedGraphic& placed : std::span(gathering.graphics).subspan(first)) {
        placed.surroundings = gathering.surroundings;
        placed.sortingOrder = gathering.surroundings.canvasOrder.value_or(placed.sortingOrder);
    }
    for (int i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), gathering);
}

}  // namespace

bool PlacedGraphic::IsHit(Vec2 worldPoint) const {
    return graphic->blocksTouches && surroundings.blocksTouches &&
           (!surroundings.clip || surroundings.clip->Contains(worldPoint)) && graphic->Contains(worldPoint);
}

Surroundings DrawOrder::SurroundingsOf(const SceneObject& object) {
    std::vector<const SceneObject*> line;
    for (const SceneObject* above = &object; above; above = above->Parent()) line.push_back(above);
    // The gathering must refer to some list; the graphics added to this one are dropped.
    std::vector<PlacedGraphic> unused;
    Gathering gathering{{}, unused};
    for (const SceneObject* each : std::views::reverse(line)) GatherOwn(*each, gathering);
    return gathering.surroundings;
}

std::vector<PlacedGraphic> DrawOrder::BackToFront() {
    std::vector<PlacedGraphic> graphics;
    for (const auto& root : World::Get().Roots()) Gather(*root, {{}, graphics});
    // The sort must be stable, because equal pairs keep the order of the walk: parents before
    // children, earlier children before later ones. The sorting order is compared first, so (0,
    // 3100) comes before (1, 3000).
    std::ranges::stable_sort(graphics, {}, [](const PlacedGraphic& placed) {
        return std::pair(placed.sortingOrder, placed.renderQueue);
    });
    return graphics;
}

std::vector<PlacedGraphic> DrawOrder::HitsAt(Vec2 worldPoint) {
    std::vector<PlacedGraphic> hits = BackToFront();
    std::erase_if(hits, [worldPoint](const PlacedGraphic& placed) { return !placed.IsHit(worldPoint); });
    std::ranges::reverse(hits);
    return hits;
}

void DrawOrder::DrawScene(DrawList& list) {
    list.Begin(Camera::MainView(), Display::Size());
    for (const PlacedGraphic& placed : BackToFront()) {
        const Surroundings& surroundings = placed.surroundings;
        // Skipped for drawing only: HitsAt still returns such a graphic, so one that is fully
        // transparent can block touches.
        if (surroundings.opacity <= 0 || placed.graphic->color.a <= 0) continue;
        list.pen = {.blend = placed.graphic->blend,
                    .opacity = surroundings.opacity,
                    .clip = surroundings.clip,
                    .unitsPerPixel = surroundings.canvasOrder ? 1 : 1 / kPixelsPerUnit};
        Guarded([&] { placed.graphic->Draw(list); });
    }
}
