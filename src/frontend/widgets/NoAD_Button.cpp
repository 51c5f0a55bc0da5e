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

void NoAD_Button::OnCreate() {
    current = this;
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
    if (current) current->Object().SetActive(false);
}

void NoAD_Button::MoveUnder(SceneObject& parent) {
    if (current) current->Object().SetParent(&parent, false);
}

void NoAD_Button::Set(const Popup* pop) {
    const bool seesAdverts = WebConnector::isConnected() && !UserInfoMgr::UserInfo().Remove_ad();
    Object().SetActive(seesAdverts && (!pop || pop->AllowsNoAdButton()));
}

void NoAD_Button::OnClickAD() {
    Hide();
    BaseScreen::Pop<AdsFreePopup>();
}
