/*
 * Runs the current screen: it opens, stacks and closes popups and locks input. A stacked open
 * checks the resource, builds the popup with a back panel and pushes it; the asynchronous way does
 * the building a frame later and counts itself in OpeningPopup meanwhile. A closing popup calls
 * ClosePopup, which uncovers the one below, and then AfterPopupClosed, which finishes what had to
 * wait in uncovered_. Overlays take a shorter path that touches neither the stack nor the count.
 */
#include "foundation/screens/BaseScreen.h"

#include "engine/core/Log.h"
#include "engine/data/Description.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/input/InputDispatcher.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BackKeyManager.h"
#include "foundation/screens/ScreenHooks.h"
#include "foundation/sound/SoundPlayer.h"

REGISTER_COMPONENT(BaseScreen);

namespace {

/// How far a back panel reaches past its layer on every side.
constexpr float kPanelOverhang = 0.2f;

void RaiseNoAdButtonOver(const SceneObject* layer) {
    if (layer && layer->Parent()) ScreenHooks::Get().moveNoAdButton(*layer->Parent());
}

}  // namespace

void BaseScreen::Describe(Description& d) {
    d.Field("Canvas", Canvas);
    d.Field("Root", Root);
    d.Field("expandRoot", expandRoot);
    d.Field("evtSystem", evtSystem);
}

void BaseScreen::OnCreate() {
    currBaseScreen = this;
    // Handlers left by the last screen go before the event is sent, so one that a listener
    // subscribes in answer is kept.
    BackKeyManager::Reset();
    QelEventManager::dispatchEvent(EventId::kScreenAwake, ZEvent(this));
}

void BaseScreen::OnStart() {
    SoundPlayer::Initialize();
    QelEventManager::dispatchEvent(EventId::kScreenStart, ZEvent(this));
}

SceneObject* BaseScreen::scrRoot() {
    return currBaseScreen ? currBaseScreen->Root.Get() : nullptr;
}

SceneObject* BaseScreen::scrRootExpand() {
    return currBaseScreen ? currBaseScreen->expandRoot.Get() : nullptr;
}

bool BaseScreen::isHasOpenedPopup() {
    return !currBaseScreen || currBaseScreen->OpeningPopup != 0 || currBaseScreen->GetTop();
}

Image* BaseScreen::CreateBackPanel(const std::string& popupName, float defaultAlpha, bool isExpandCanvas) {
    SceneObject& object = SceneObject::Create("Panel_" + popupName, Layer(isExpandCanvas));
    // The anchors run from -0.2 to 1.2, so the panel spans 1.4 times its layer each way.
    object.SetAnchors(Vec2{-kPanelOverhang}, Vec2{1 + kPanelOverhang});
    RaiseNoAdButtonOver(object.Parent());
    auto& panel = object.AddComponent<Image>();
    panel.color = kClear;
    Tweens::Fade(panel, defaultAlpha, Popup::kPanelFadeSeconds);
    return &panel;
}

bool BaseScreen::BeginOpening(const OpenRequest& request) {
    if (request.source.Exists()) {
        Qel::Log("OpenPopupAsync : " + request.source.Name());
        return true;
    }
    Qel::LogError("No popup resource : " + request.source.Name());
    request.onOpened(nullptr);
    return false;
}

Popup* BaseScreen::CreatePopup(const OpenRequest& request, float backAlpha) {
    std::unique_ptr<SceneObject> object = request.source.Build();
    auto* popup = static_cast<Popup*>(request.find(*object));
    if (!popup) {
        Qel::LogError("Cant find component : " + TypeName(request.type));
        return nullptr;
    }
    // Panel and screen are set while the popup is still outside the scene, so it has both by the
    // time it is added.
    popup->SetBackPanel(&CreateBackPanel(request.source.Name(), backAlpha, request.isExpandCanvas)->Object());
    popup->ParentScreen = this;
    SceneObject::AddToScene(std::move(object), Layer(request.isExpandCanvas));
    return popup;
}

void BaseScreen::OpenStacked(OpenRequest request, float backAlpha, bool isAsync) {
    if (!BeginOpening(request)) return;
    if (isAsync) {
        StartRoutine(OpenStackedLater(std::move(request), backAlpha));
        return;
    }
    Popup* popup = CreatePopup(request, backAlpha);
    if (popup) Push(*popup);
    request.onOpened(popup);
}

Routine BaseScreen::OpenStackedLater(OpenRequest request, float backAlpha) {
    ++OpeningPopup;
    co_await NextFrame();
    Popup* popup = nullptr;
    Guarded([&] {
        popup = CreatePopup(request, backAlpha);
        if (popup) request.onOpened(popup);
    });
    if (popup) Push(*popup);
    // The count falls only after the push, so isHasOpenedPopup stays true across the change from
    // opening to open.
    --OpeningPopup;
}

Routine BaseScreen::OpenOverlayLater(OpenRequest request) {
    if (!BeginOpening(request)) co_return;
    co_await NextFrame();
    request.onOpened(request.find(request.source.Instantiate(Layer(request.isExpandCanvas))));
}

void BaseScreen::Push(Popup& popup) {
    // In an asynchronous open onOpened has already run and may have closed the popup; a push now
    // would leave it on the stack after its own ClosePopup.
    if (popup.IsClosing() || popup.IsDestroyed()) return;
    // Nothing may lie over a rectangle advert, so a popup that carries one steps aside while it is covered.
    if (Popup* top = GetTop(); top && top->CarriesMRec() && ScreenHooks::Get().usesMRec()) {
        ScreenHooks::Get().activeMRec(false);
        RaiseNoAdButtonOver(Root);
        top->SetAside(true);
    }
    // One character at a time: the one beneath would peek out from behind the new popup.
    if (Popup* top = GetTop(); top && popup.Mascot()) top->ShowMascot(false);
    CurrentPopups.emplace_back(&popup);
}

void BaseScreen::CloseCurrentPopup() {
    if (Popup* top = GetTop()) top->Close();
}

void BaseScreen::ClosePopup(Popup& popup) {
    if (CurrentPopups.empty()) Qel::LogError("CurrentPopups.Count == 0");
    // The popup need not be on top: with A, B and C stacked, closing B leaves C on top. Entries
    // whose popup is gone are cleared out as well.
    std::erase_if(CurrentPopups, [&](const Popup* entry) { return !entry || entry == &popup; });

    Popup* top = GetTop();
    if (top) top->ShowMascot(true);
    if (!top || !top->IsAside()) return;
    top->SetAside(false);
    if (!ScreenHooks::Get().usesMRec()) return;
    RaiseNoAdButtonOver(expandRoot);
    // The ad-removal button hides as it hears of a close, so it is told of the uncovered popup after that.
    if (popup.IsClosing()) {
        // Close sets the closing flag first and calls AfterPopupClosed last, so the button can
        // wait for that. A popup destroyed without Close does not get there, and takes the other
        // branch at once.
        uncovered_ = top;
    } else {
        ScreenHooks::Get().setNoAdButton(*top);
    }
}

void BaseScreen::AfterPopupClosed() {
    Popup* uncovered = std::exchange(uncovered_, nullptr);
    // Listeners to the close may have opened or closed popups in between, so the button moves only
    // if the same popup is still on top.
    if (uncovered && uncovered == GetTop() && !uncovered->IsClosing())
        ScreenHooks::Get().setNoAdButton(*uncovered);
}

Popup* BaseScreen::GetTop() const {
    return CurrentPopups.empty() ? nullptr : CurrentPopups.back().Get();
}

Image* BaseScreen::GetTopPanel() const {
    const Popup* top = GetTop();
    return top && top->BackPanel() ? top->BackPanel()->GetComponent<Image>() : nullptr;
}

bool BaseScreen::IsLockInput() const {
    return evtSystem && !evtSystem->IsEnabled();
}

void BaseScreen::LockInput() {
    if (!evtSystem) return;
    // Locks add up: after two calls, two unlocks are needed before input comes back, unless one is
    // forced.
    ++LockCount;
    evtSystem->SetEnabled(false);
    Qel::LogFormat("Inc LockCount : {}", LockCount);
}

void BaseScreen::UnlockInput(bool force) {
    if (!evtSystem) return;
    CountUnlock(force);
    if (LockCount == 0) evtSystem->SetEnabled(true);
}

void BaseScreen::CountUnlock(bool force) {
    if (force) {
        LockCount = 0;
        Qel::Log("LockCount init !!");
    } else {
        Qel::LogFormat("Dec LockCount : {}", --LockCount);
        // An unlock at 0 brings the count to -1; the error shows that -1 and the count returns to
        // 0, so the next lock starts from 1.
        if (LockCount < 0) Qel::LogErrorFormat("Something wrong!! LockCount {}", std::exchange(LockCount, 0));
    }
}
