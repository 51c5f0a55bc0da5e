/*
 * Flashes a dark overlay and can shake the camera. Show shakes first, then uses the overlay that
 * Inst holds, or opens one on the current screen and dims it once it has loaded.
 */
#include "board/effects/BombDimmed.h"

#include "engine/data/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/tween/Tweens.h"
#include "foundation/screens/BaseScreen.h"

namespace Corvalis {

REGISTER_COMPONENT(BombDimmed);

namespace {

constexpr const char* kOverlay = "Popups/BombDimmed";
constexpr float kDarkness = 0.45f;
constexpr float kDimSeconds = 0.15f;

}  // namespace

void BombDimmed::Describe(Description& d) {
    d.Field("dimmed", dimmed);
}

void BombDimmed::OnCreate() {
    Inst = this;
}

void BombDimmed::Show(float shake, float shakeSec) {
    if (shake > 0 && Camera::Main()) Tweens::Shake(Camera::Main()->Object(), Vec2{shake}, shakeSec);
    if (Inst) return Inst->Dim();
    // With no screen to open it on, the shake is all that happens.
    if (!BaseScreen::currBaseScreen) return;
    BaseScreen::currBaseScreen->OpenAsync<BombDimmed>(kOverlay, [](BombDimmed* overlay) {
        if (overlay) overlay->Dim();
    });
}

void BombDimmed::Dim() {
    // A second call in mid-fade starts over from clear; the old fade is ended so that two don't
    // drive one colour.
    fade_.Kill();
    Object().SetActive(true);
    dimmed->color = kClear;
    fade_ = Tweens::Fade(*dimmed, kDarkness, kDimSeconds).Yoyo(2).OnComplete([this] {
        Object().SetActive(false);
    });
}

}  // namespace Corvalis
