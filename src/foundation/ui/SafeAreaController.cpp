/*
 * Fits canvases or cameras to the safe area at the moments that UpdateTimming selects. Each
 * life-cycle method passes its own bit to UpdateAt, which calls UpdateSafeArea when that bit is
 * set. Camera mode reaches the overriders of the whole world, canvas mode just those under this
 * object, and each overrider then adjusts its own component.
 */
#include "foundation/ui/SafeAreaController.h"

#include "engine/core/Global.h"
#include "engine/data/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Display.h"
#include "engine/scene/World.h"
#include "platform/Device.h"

namespace {

constexpr Rect kWholeScreen{0, 0, 1, 1};

const ResetHook reset{[] { SafeAreaController::navigationBarHeight = 0; }};

}  // namespace

REGISTER_COMPONENT(SafeAreaController);
REGISTER_COMPONENT(CanvasPropertyOverrider);
REGISTER_COMPONENT(CameraPropertyOverrider);

void SafeAreaController::Describe(Description& d) {
    d.Field("ControlType", ControlType);
    d.Field("addSoftkeyArea", addSoftkeyArea);
    d.Field("UpdateTimming", UpdateTimming);
}

void SafeAreaController::OnCreate() {
    // Must come before the fit below, which reads the height through Offset. The height is static,
    // so other controllers' canvases get it as well.
    if (addSoftkeyArea) navigationBarHeight = Device::NavigationBarHeight();
    UpdateAt(AreaUpdateTiming::Created);
}

void SafeAreaController::UpdateAt(AreaUpdateTiming::Bit moment) {
    // With UpdateTimming 18, for example, Created (2) and EveryFrame (16) pass, while Started (8)
    // does not.
    if (HaveMask(moment)) UpdateSafeArea();
}

void SafeAreaController::UpdateSafeArea() {
    if (ControlType == SafeAreaMethodType::CameraBased) {
        for (auto* camera : World::Get().FindComponents<CameraPropertyOverrider>())
            camera->UpdateCameraProperty();
    } else if (ControlType == SafeAreaMethodType::CanvasBased) {
        const int rootOrder = Ref(GetComponent<Canvas>())->sortingOrder;
        for (auto* canvas : Object().GetComponentsInChildren<CanvasPropertyOverrider>())
            canvas->UpdateCanvasProperty(rootOrder, Offset());
    }
}

void CanvasPropertyOverrider::Describe(Description& d) {
    d.Field("isSafeCanvas", isSafeCanvas);
    d.Field("additionalSortingOrder", additionalSortingOrder);
}

void CanvasPropertyOverrider::UpdateCanvasProperty(int rootSortingOrder, const Rect& offset) {
    if (isSafeCanvas) {
        const Rect safe = Display::SafeArea();
        // Anchors are fractions of the display. At 2000 pixels high, with a safe area from 0 to
        // 1900 and a bottom margin of 100, they run from 0.05 to 0.95.
        Object().SetAnchors((safe.Min() + Vec2{offset.x, offset.height}) / Display::Size(),
                            (safe.Max() - Vec2{offset.width, offset.y}) / Display::Size());
    }
    // Computed from the root's order and not from the canvas's present one, so repeated fits do
    // not add up: 10 and 2 give 12 each time.
    Ref(GetComponent<Canvas>())->sortingOrder = rootSortingOrder + additionalSortingOrder;
}

void CameraPropertyOverrider::Describe(Description& d) {
    d.Field("isSafeAreaCamera", isSafeAreaCamera);
    d.Field("useFullSize", useFullSize);
}

void CameraPropertyOverrider::UpdateCameraProperty() {
    // isSafeAreaCamera takes precedence over useFullSize. With both off, the camera gets back the
    // viewport it already has.
    const Rect viewport = isSafeAreaCamera ? SafeSize() : useFullSize ? kWholeScreen : RectSize();
    Ref(GetComponent<Camera>())->SetViewport(viewport);
}

Rect CameraPropertyOverrider::RectSize() const {
    return Ref(GetComponent<Camera>())->Viewport();
}

Rect CameraPropertyOverrider::SafeSize() const {
    const Rect own = useFullSize ? kWholeScreen : RectSize();
    const Vec2 safeSize = Display::SafeArea().Size() / Display::Size();
    const Vec2 corner = Display::SafeArea().Min() / Display::Size() + own.Min() / safeSize;
    return Rect::FromCorners(corner, corner + safeSize / own.Size());
}
