/*
 * Opens message boxes in three layouts and lets callers set them up by chained calls. The static
 * openers take a callback that receives the new box, where its texts, buttons, actions and
 * position are set. Every text may be a translation term or plain wording. A button press runs its
 * action, if it has one, and then closes the box.
 */
#include "frontend/popups/MessageBoxPopup.h"

#include "engine/Application.h"
#include "engine/text/Label.h"
#include "foundation/screens/BaseScreen.h"

REGISTER_COMPONENT(MessageBoxPopup);

namespace {

constexpr float kReferenceHeight = 1920;
/// From the top of the canvas to the top of a panel high on the screen: a top bar, and the panel's ribbon.
constexpr float kClearOfTopBar = 350;

void Open(const char* path, MessageBoxPopup::OnLoad onLoad, bool backAlpha0) {
    BaseScreen* screen = BaseScreen::currBaseScreen;
    // With no current screen nothing opens and onLoad is never called, so a caller must not count
    // on an answer.
    if (!screen) return;
    screen->OpenPopup<MessageBoxPopup>(path, std::move(onLoad), true,
                                       backAlpha0 ? 0 : BaseScreen::kDefaultBackAlpha);
}

void Say(Label& label, std::string_view termOrText) {
    // A known term is set as a term; anything else is shown as it stands. Plain wording that
    // happens to match a term is therefore translated.
    if (Localization::HasTerm(termOrText)) {
        label.SetTerm(std::string(termOrText));
    } else {
        label.SetText(std::string(termOrText));
    }
}

}  // namespace

void MessageBoxPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("primaryText", primaryText);
    d.Field("secondaryText", secondaryText);
    d.Field("leftBtn", leftBtn);
    d.Field("rightBtn", rightBtn);
    d.Field("closeBtn", closeBtn);
    d.Field("leftBtnText", leftBtnText);
    d.Field("rightBtnText", rightBtnText);
    d.Handler("OnLeftButtonPressed", this, &MessageBoxPopup::OnLeftButtonPressed);
    d.Handler("OnRightButtonPressed", this, &MessageBoxPopup::OnRightButtonPressed);
    d.Handler("OnCloseButtonPressed", this, &MessageBoxPopup::OnCloseButtonPressed);
}

void MessageBoxPopup::Pop(OnLoad onLoad, bool backAlpha0) {
    Open("Popups/MessageBoxPopup", std::move(onLoad), backAlpha0);
}

void MessageBoxPopup::PopSmall(OnLoad onLoad, bool backAlpha0) {
    Open("Popups/MessageBoxSmallPopup", std::move(onLoad), backAlpha0);
}

void MessageBoxPopup::PopImage(OnLoad onLoad, bool backAlpha0) {
    Open("Popups/ImageMessageBoxPopup", std::move(onLoad), backAlpha0);
}

void MessageBoxPopup::Tell(std::string title, std::string message, Action onOk) {
    // The strings and the action are captured by copy, so the callback does not depend on the
    // caller's arguments staying alive. SetSingleBtn comes last because it returns nothing to
    // chain on.
    Pop([=](MessageBoxPopup* box) { box->SetInfo(title, message, onOk)->SetSingleBtn(); });
}

void MessageBoxPopup::AskToQuit() {
    Pop([](MessageBoxPopup* box) {
        // Quit is the left button. No right action is given, so Cancel merely closes the box.
        box->SetBtnText("Quit", "Cancel")->SetInfo("Quit game", "quit game ?", Application::Quit);
    });
}

MessageBoxPopup* MessageBoxPopup::SetInfo(std::string_view primary, std::string_view secondary, Action onLeft,
                                          Action onRight) {
    Say(*primaryText, primary);
    Say(*secondaryText, secondary);
    // Both actions are replaced on each call, so leaving one out clears what was set before.
    onLeftBtnAction = std::move(onLeft);
    onRightBtnAction = std::move(onRight);
    return this;
}

MessageBoxPopup* MessageBoxPopup::SetBtnText(std::string_view yes, std::string_view no) {
    Say(*leftBtnText, yes);
    Say(*rightBtnText, no);
    return this;
}

MessageBoxPopup* MessageBoxPopup::SetCloseBtnCallback(Action onClose) {
    // Giving the close button an action also makes it visible.
    closeBtn->SetActive(true);
    onCloseBtnAction = std::move(onClose);
    return this;
}

void MessageBoxPopup::SetSingleBtn() {
    // Centres the remaining button sideways and keeps its height.
    leftBtn->SetLocalPosition({0, leftBtn->LocalPosition().y});
    rightBtn->SetActive(false);
}

void MessageBoxPopup::SetVertPos(POS_FLAG posFlag) {
    switch (posFlag) {
        case POS_FLAG::PF_UP: {
            // Below a screen's top bar, whose number and goals stay in sight.
            const SceneObject* panel = Object().Find(Popup::kPanel);
            const float halfPanel = panel ? panel->Size().y / 2 : 0;
            // Positions are measured from the middle of the canvas, so its top is at 960. A panel
            // 600 high is centred at 960 - 350 - 300 = 310, which puts its top edge at 610. The
            // panel's size is read now, so a later change of size does not move the box.
            return Object().SetLocalPosition({0, kReferenceHeight / 2 - kClearOfTopBar - halfPanel});
        }
        case POS_FLAG::PF_CENTER: return Object().SetLocalPosition({0, 0});
        // A third of the height below the middle, at -640.
        case POS_FLAG::PF_DOWN: return Object().SetLocalPosition({0, -kReferenceHeight / 3});
    }
}

void MessageBoxPopup::Answer(const Action& action) {
    // A click arrives a moment after its tap, by when another button may have answered.
    if (IsClosing()) return;
    // The action runs before the box closes, so a popup it opens appears while this one is still
    // there.
    if (action) action();
    Close();
}
