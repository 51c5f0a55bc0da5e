/*
 * Shows whether the companion account is linked, and marks the button with a red dot until it is
 * pressed or the service reports its maximum. InitButton draws this state, and a press opens the
 * popup.
 */
#include "liveops/companion/TolvaneButton.h"

#include "backend/companion/TolvaneEncMgr.h"
#include "engine/core/Global.h"
#include "engine/graphics/Image.h"
#include "foundation/screens/BaseScreen.h"
#include "liveops/companion/TolvanePopup.h"

REGISTER_COMPONENT(TolvaneButton);

namespace {
const ResetHook reset{[] { TolvaneButton::isTouch = false; }};
}  // namespace

void TolvaneButton::Describe(Description& d) {
    d.Field("imgTolvane", imgTolvane);
    d.Field("goRedDot", goRedDot);
    d.Field("DisableSprite", DisableSprite);
    d.Field("EnableSprite", EnableSprite);
    d.Handler("OnClickBtn", this, &TolvaneButton::OnClickBtn);
}

void TolvaneButton::InitButton() {
    const TolvaneEncMgr& service = *TolvaneEncMgr::Get();
    imgTolvane->sprite = service.isLogin() ? EnableSprite : DisableSprite;
    goRedDot->SetActive(!isTouch && !service.IsMax());
}

void TolvaneButton::OnClickBtn() {
    // The flag is static, so a later InitButton keeps the dot hidden on other instances too.
    isTouch = true;
    goRedDot->SetActive(false);
    BaseScreen::Pop<TolvanePopup>();
}
