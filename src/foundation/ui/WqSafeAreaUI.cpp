/*
 * Lowers a panel's top edge by the height missing from the top of the safe area, converted to
 * canvas units. That height is shared by all panels, and cutoutWorldSize converts it through the
 * main camera.
 */
#include "foundation/ui/WqSafeAreaUI.h"

#include "engine/core/Global.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Display.h"
#include "foundation/log/Qel.h"

namespace {

const ResetHook reset{[] {
    WqSafeAreaUI::cutoutLocalSize = 0;
    WqSafeAreaUI::Init();
}};

}  // namespace

REGISTER_COMPONENT(WqSafeAreaUI);

float WqSafeAreaUI::cutoutWorldSize() {
    if (cutoutLocalSize == 0) return 0;
    // Here 0 means not yet computed; a result is kept until Init clears it.
    if (_cutoutWorldSize == 0) {
        const CameraView view = Camera::MainView();
        _cutoutWorldSize =
            std::abs(view.ScreenToWorld({0, cutoutLocalSize}).y - view.ScreenToWorld({0, 0}).y);
    }
    return _cutoutWorldSize;
}

void WqSafeAreaUI::OnStart() {
    const float safeTop = Display::SafeArea().Max().y;
    const float height = Display::Size().y;
    Qel::LogFormat("safeYMax{0}  screenHeight{1}", safeTop, height);

    // A gap of one pixel or less does not count. At height 2400, a safe top of 2300 gives 100
    // pixels, or 50 units at scale factor 2.
    const bool hasCutout = safeTop < height - 1;
    if (hasCutout) cutoutLocalSize = height - safeTop;
    const float lost = hasCutout ? cutoutLocalSize / Canvas::ScaleFactor() : 0;
    Object().SetOffsets({0, 0}, {0, -lost});
}
