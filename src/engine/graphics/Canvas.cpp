/*
 * Keeps outermost canvases spread over the main camera's view and passes a sorting order down to
 * what is gathered below. Canvases enter a shared list on construction, but FitAllToView passes
 * over them until OnCreate has marked them as watching.
 */
#include "engine/graphics/Canvas.h"

#include "engine/core/Global.h"
#include "engine/data/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawOrder.h"

REGISTER_COMPONENT(Canvas);

namespace {

Global<std::vector<Ref<Canvas>>> canvases;

Canvas* CanvasAbove(const SceneObject& object) {
    return object.Parent() ? object.Parent()->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace

Canvas::Canvas() {
    std::erase_if(*canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    canvases->push_back(this);
}

bool Canvas::IsRoot() const {
    return !CanvasAbove(Object());
}

Canvas& Canvas::Root() {
    Canvas* above = CanvasAbove(Object());
    return above ? above->Root() : *this;
}

float Canvas::ScaleFactor() {
    return Camera::MainView().screen.width / kWidth;
}

void Canvas::FitAllToView() {
    for (Canvas* canvas : *canvases) {
        if (canvas && canvas->isWatching_) canvas->FitToView();
    }
}

void Canvas::Describe(Description& d) {
    d.Field("sortingOrder", sortingOrder);
    d.Field("overrideSorting", overrideSorting);
    d.Field("fitsView", fitsView);
}

void Canvas::OnCreate() {
    if (!fitsView || !IsRoot()) return;
    isWatching_ = true;
    // Undoes any outside change to the object's placement by fitting it again, until the canvas is
    // destroyed.
    Object().WatchMoves(Bind(Lifetime(this).UntilDestroyed(), [this] { FitToView(); }));
    FitToView();
}

void Canvas::OnGather(Gathering& gathering) {
    std::optional<int>& order = gathering.surroundings.canvasOrder;
    if (overrideSorting || !order) order = sortingOrder;
}

void Canvas::FitToView() {
    // Placing the object below can set off the watch from OnCreate, which calls back here; the
    // flag ends that loop.
    if (isFitting_ || !fitsView || !IsRoot()) return;
    isFitting_ = true;
    const Rect view = Camera::MainView().world;
    // World units in a canvas unit. A view of 6.75 by 12 gives 6.75 / 1080 = 1/160, and so a
    // canvas 12 * 160 = 1920 units high.
    const float unit = view.width / kWidth;
    SceneObject& object = Object();
    const Vec2 parentScale = object.Parent() ? object.Parent()->WorldScale() : Vec2{1};
    if (parentScale.x != 0 && parentScale.y != 0) object.SetLocalScale(unit / parentScale);
    object.SetSize({kWidth, view.height / unit});
    // The position is that of the pivot, so it lies as far into the view as the pivot lies in the
    // object.
    object.SetPosition(view.Min() + view.Size() * object.GetPlacement().pivot);
    isFitting_ = false;
}
