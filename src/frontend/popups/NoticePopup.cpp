/*
 * Shows one short notice at a time. A request reuses the notice on screen or asks the current
 * screen to open one, and a notice destroys itself when its position tween finishes.
 */
#include "frontend/popups/NoticePopup.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweener.h"
#include "foundation/screens/BaseScreen.h"

REGISTER_COMPONENT(NoticePopup);

void NoticePopup::Describe(Description& d) {
    d.Field("alphaTween", alphaTween);
    d.Field("posTween", posTween);
    d.Field("textLabel", textLabel);
}

void NoticePopup::OnCreate() {
    // Two requests can both find no notice while the first is still loading; the one created later
    // removes the earlier.
    if (Inst) Inst->Object().Destroy();
    Inst = this;
}

void NoticePopup::Show(std::string msg) {
    if (Inst) return Inst->SetText(std::move(msg));
    if (BaseScreen* screen = BaseScreen::currBaseScreen) {
        screen->OpenAsync<NoticePopup>("Popups/NoticePopup",
                                       [msg](NoticePopup* notice) { notice->SetText(msg); });
    }
}

void NoticePopup::SetText(std::string text) {
    textLabel->SetText(std::move(text));
    alphaTween->Restart();
    posTween->Restart();
    posTween->WhenFinished(this, [this] { Object().Destroy(); });
}
