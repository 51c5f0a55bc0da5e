/*
 * Turns a button press or a call into a scene change. It notes the screen being left, hands the
 * fade to `Transition`, hides the banner and announces the change, in that order.
 */
#include "foundation/screens/ScreenTransition.h"

#include "engine/core/Global.h"
#include "engine/data/Description.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/ScreenHooks.h"
#include "foundation/screens/Transition.h"

REGISTER_COMPONENT(ScreenTransition);

namespace {
constexpr float kDefaultFadeInSeconds = 0.3f;
// `PrevScene` is static and outlives each component that writes it, so a reset has to clear it
// separately.
const ResetHook reset{[] { ScreenTransition::PrevScene.clear(); }};
}  // namespace

void ScreenTransition::Describe(Description& d) {
    d.Field("Scene", Scene);
    d.Field("Color", Color);
    // The name is overloaded, so the cast picks the form without arguments.
    d.Handler("PerformTransition", this,
              static_cast<void (ScreenTransition::*)()>(&ScreenTransition::PerformTransition));
}

void ScreenTransition::PerformTransition() {
    PerformTransition(0, kDefaultFadeInSeconds);
}

void ScreenTransition::PerformTransition(float fadeOutDuration, float fadeInDuration) {
    // Tested before anything is written: a second press during the fade-out neither changes
    // `PrevScene` nor sends a second event.
    if (Transition::IsCovering()) return;
    if (BaseScreen::currBaseScreen) PrevScene = BaseScreen::currBaseScreen->Name();
    Transition::LoadLevel(Scene, fadeOutDuration, fadeInDuration, Color);
    ScreenHooks::Get().activeBanner(false);
    QelEventManager::dispatchEvent(EventId::kScreenTransition, ZEvent(this));
}
