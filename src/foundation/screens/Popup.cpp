/*
 * Carries a popup from its opening to its removal. Enabling it subscribes the back key, disabling
 * gives the key up, and the start announces the opening and shows the banner. Close then works in
 * a fixed order: key off, OnClose, banner off, panel fade, off the screen's stack, leave, event,
 * and last the screen's AfterPopupClosed. OnDestroy removes the panel and the stack entry when
 * Close was not called.
 */
#include "foundation/screens/Popup.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/OpacityGroup.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BackKeyManager.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/ScreenHooks.h"
#include "foundation/timing/DelayedCall.h"

REGISTER_COMPONENT(Popup);

namespace {

constexpr float kAsideDistance = 2000;

bool BannerFollowsPopups() {
    return !BaseScreen::currBaseScreen || BaseScreen::currBaseScreen->ShowsBannerWithPopups();
}

}  // namespace

void Popup::Describe(Description& d) {
    d.Field("UseBackKey", UseBackKey);
    d.Field("OnOpen", OnOpen);
    d.Field("OnClose", OnClose);
    d.Handler("Close", this, &Popup::Close);
}

void Popup::OnCreate() {
    animator = GetComponent<Animator>();
    QelEventManager::dispatchEvent(EventId::kPopupAwake, ZEvent(this));
}

void Popup::OnStart() {
    // A popup closed before its start must not show the banner again after Close has hidden it.
    if (isClosing_) return;
    OnOpen.Invoke();
    if (BannerFollowsPopups() && ShowsBanner()) ScreenHooks::Get().activeBanner(true);
}

void Popup::OnEnable() {
    if (UseBackKey && !isClosing_) SubscribeBackKeyHandler({this, &Popup::Close});
}

void Popup::OnDisable() {
    UnsubscribeBackKey();
}

void Popup::OnDestroy() {
    // Destroyed without being closed: it must not leave its panel, or its place on the stack, behind.
    if (isClosing_) return;
    if (_back_panel) _back_panel->Destroy();
    if (ParentScreen && ParentScreen->IsActiveAndEnabled()) ParentScreen->ClosePopup(*this);
}

void Popup::SubscribeBackKeyHandler(Callback<> func) {
    // backKeyAction remembers one handler, so the old one must go first; once overwritten, it
    // could no longer be unsubscribed.
    UnsubscribeBackKey();
    backKeyAction = std::move(func);
    BackKeyManager::Subscribe(BackKeyAction::ClosePopup, backKeyAction);
}

void Popup::UnsubscribeBackKey() {
    if (backKeyAction) BackKeyManager::Unsubscribe(BackKeyAction::ClosePopup, backKeyAction);
}

void Popup::SetBackPanel(SceneObject* panel) {
    if (panel && _back_panel) {
        Qel::LogError("_back_panel != null");
        _back_panel->Destroy();
    }
    _back_panel = panel;
}

void Popup::ShowMascot(bool isShown) {
    if (SceneObject* mascot = Mascot()) mascot->SetActive(isShown);
}

void Popup::SetAside(bool aside) {
    // Only a change of state moves anything: going aside shifts by -2000 and coming back by +2000,
    // so acting on a repeated call would upset the balance.
    if (std::exchange(isAside_, aside) == aside) return;
    const Vec2 shift{aside ? -kAsideDistance : kAsideDistance, 0};
    for (SceneObject* object : {_back_panel.Get(), &Object()}) {
        if (object) object->SetLocalPosition(object->LocalPosition() + shift);
    }
}

void Popup::Close() {
    // The flag is set before OnClose runs, so a listener that calls Close again returns here. It
    // also tells OnDestroy that the clean-up is done.
    if (std::exchange(isClosing_, true)) return;
    UnsubscribeBackKey();
    OnClose.Invoke();
    if (BannerFollowsPopups()) ScreenHooks::Get().activeBanner(false);
    FadeOutBackPanel();
    if (ParentScreen) {
        ParentScreen->ClosePopup(*this);
    } else {
        Qel::LogError("ParentScreen != null");
    }
    Leave();
    Qel::Log("Close " + Name());
    QelEventManager::dispatchEvent(EventId::kPopupDestroy, ZEvent(this));
    if (ParentScreen) ParentScreen->AfterPopupClosed();
}

void Popup::FadeOutBackPanel() {
    SceneObject* panel = _back_panel;
    if (!panel) return;
    Qel::Log("Destroy back panel" + Name());
    auto& image = *panel->GetComponent<Image>();
    // While it fades, what it uncovers may be touched: a press that closed the popup may go on to aim.
    image.blocksTouches = false;
    Tweens::Fade(image, 0, kPanelFadeSeconds);
    DelayedCall::Get()->call(panel, kPanelFadeSeconds, [panel] { panel->Destroy(); });
}

void Popup::Leave() {
    // With no running animator there is nothing to wait for. Otherwise the object stays 0.5
    // seconds, longer than the panel's fade of 0.2.
    if (!animator || !animator->IsActiveAndEnabled()) return Object().Destroy();
    Object().GetOrAddComponent<OpacityGroup>().blocksTouches = false;
    animator->Play("Close");
    // On the manager's time, so that a subclass that stops its routines cannot leave the popup lying about.
    DelayedCall::Get()->call(this, kCloseSeconds, [this] { Object().Destroy(); });
}
