/*
 * Lends one button of the scene to its popups. When a popup awakes, Set decides whether the button
 * shows and pins it to the panel; when a popup is destroyed, the button hides and goes home. The
 * static methods work through `current`, which OnCreate fills, and do nothing while it is empty.
 */
#include "frontend/widgets/NoAD_Button.h"

#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "engine/data/Description.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "liveops/shop/AdsFreePopup.h"

REGISTER_COMPONENT(NoAD_Button);

void NoAD_Button::Describe(Description& d) {
    d.Handler("OnClickAD", this, &NoAD_Button::OnClickAD);
}

namespace {
/// Its middle, from the bottom right corner of the panel: it overhangs the frame.
constexpr Vec2 kOnPanelCorner{-24, 24};
}  // namespace

void NoAD_Button::OnCreate() {
    current = this;
    home_ = Object().Parent();
    homePlacement_ = Object().GetPlacement();
    // Hide ends in GoHome, so `current`, the home and its placement must be recorded first.
    Hide();
    QelEventManager::addEventListener(EventId::kPopupAwake, this,
                                      [this](const ZEvent& event) { Set(event.Object<Popup>()); });
    QelEventManager::addEventListener(EventId::kPopupDestroy, this, [] { Hide(); });
    QelEventManager::addEventListener(EventId::kRemoveADsPurchased, this, [] {
        Hide();
        AdsFreePopup::HideAdverts();
    });
}

void NoAD_Button::Hide() {
    if (!current) return;
    current->Object().SetActive(false);
    // Or it would go with the popup that it was pinned to.
    current->GoHome();
}

// GoHome first drops the corner position that PinTo may have left. `home_` stays as it was, so the
// next Hide takes the button back from here too.
void NoAD_Button::MoveUnder(SceneObject& parent) {
    if (!current) return;
    current->GoHome();
    current->Object().SetParent(&parent, false);
}

void NoAD_Button::GoHome() {
    if (home_ && Object().Parent() != home_.Get()) Object().SetParent(home_, false);
    Object().SetPlacement(homePlacement_);
}

void NoAD_Button::PinTo(SceneObject& panel) {
    Object().SetParent(&panel, false);
    Placement placement = homePlacement_;
    placement.position = kOnPanelCorner;
    Object().SetPlacement(placement);
}

// With a null popup, only the connection and the purchase decide, and the button stays where it
// is.
void NoAD_Button::Set(const Popup* pop) {
    const bool seesAdverts = WebConnector::isConnected() && !UserInfoMgr::UserInfo().Remove_ad();
    const bool isShown = seesAdverts && (!pop || pop->AllowsNoAdButton());
    if (SceneObject* panel = pop && isShown ? pop->Object().Find(Popup::kPanel) : nullptr) PinTo(*panel);
    Object().SetActive(isShown);
}

void NoAD_Button::OnClickAD() {
    Hide();
    BaseScreen::Pop<AdsFreePopup>();
}
