#include "liveops/companion/TolvaneToastPopup.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweener.h"
#include "foundation/screens/BaseScreen.h"

REGISTER_COMPONENT(TolvaneToastPopup);

void TolvaneToastPopup::Describe(Description& d) {
    d.Field("alphaTween", alphaTween);
    d.Field("posTween", posTween);
    d.Field("textLabel", textLabel);
}

void TolvaneToastPopup::Show(std::string msg, Action onComplete) {
    if (Inst) Inst->Complete();
    // It opens at once, so that two messages of one frame share it too.
    if (BaseScreen* screen = BaseScreen::currBaseScreen; screen && !Inst)
        Inst = screen->Open<TolvaneToastPopup>("Popups/TolvaneToastPopup");
    if (Inst) Inst->SetText(std::move(msg), std::move(onComplete));
}

void TolvaneToastPopup::SetText(std::string text, Action onEnd) {
    textLabel->SetText(std::move(text));
    onComplete = std::move(onEnd);
    alphaTween->Restart();
    posTween->Restart();
    alphaTween->WhenFinished(this, [this] {
        // Gone first, since the action may show the next toast.
        Object().Destroy();
        Complete();
    });
}

void TolvaneToastPopup::Complete() {
    if (const Action action = std::exchange(onComplete, {})) action();
}
