#include "ingame/tutorial/TutorialHint.h"

#include "frontend/popups/MessageBoxPopup.h"
#include "frontend/widgets/NoAD_Button.h"

namespace Corvalis {

namespace {

/// From the bottom of the screen to the middle of a box that leaves the booster bar in sight.
constexpr float kLowBoxHeight = 600;

void Place(MessageBoxPopup& box, HintPlace place) {
    using enum MessageBoxPopup::POS_FLAG;
    if (place != HintPlace::Bottom) return box.SetVertPos(place == HintPlace::Top ? PF_UP : PF_CENTER);
    box.Object().SetLocalPosition({0, kLowBoxHeight - box.Object().Size().y / 2});
}

}  // namespace

void ShowTutorialHint(Lifetime owner, std::string term, HintPlace place, Action onClosed) {
    const auto fill = [=](MessageBoxPopup* box) {
        box->SetInfo("TutorialTitle", term)->SetBtnText("Ok", "Ok")->SetSingleBtn();
        Place(*box, place);
        NoAD_Button::Hide();
        if (onClosed) box->OnClose.Add(owner, onClosed);
    };
    MessageBoxPopup::PopSmall(fill, true);
}

}  // namespace Corvalis
