/*
 * Takes a booster from the press to its charge. A press that the state of the game allows unloads
 * whatever booster is loaded, then loads this one, or opens the shop if there is neither stock, a
 * free use nor unlimited use. A loaded booster costs nothing until OnShoot sees it fired, so it
 * can be put back; the undo is charged in Use. Changes of stock, gauge or unlimited use end in
 * ShowStock, which picks the mark to show.
 */
#include "ingame/boosters/InGameBoosterButton.h"

#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/effects/FlyingBat.h"
#include "board/levels/LevelInfo.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/log/Qel.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/ui/AnimatedButton.h"
#include "ingame/boosters/BoosterKinds.h"
#include "ingame/boosters/BuyBoostersPopup.h"
#include "ingame/boosters/InGameBoostersWidget.h"
#include "ingame/boosters/MoreBubblesPopup.h"
#include "ingame/screen/GameScreen.h"
#include "play/aim/AimLine.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(InGameBoosterButton);

namespace {

using enum PurchasableBoosterBubbleType;

/// Its lesson holds the bomb back until the player has shot.
constexpr Vec2 kRefusalShake{20, 0};
constexpr float kRefusalDelay = 0.3f;
constexpr float kRefusalSeconds = 0.5f;

}  // namespace

void InGameBoosterButton::Describe(Description& d) {
    d.Field("boosterBubbleType", boosterBubbleType);
    d.Field("lockedBackgroundImage", lockedBackgroundImage);
    d.Field("BoosterIcon", BoosterIcon);
    d.Field("fillImage", fillImage);
    d.Field("moreImage", moreImage);
    d.Field("amountImage", amountImage);
    d.Field("InfinityImage", InfinityImage);
    d.Field("freeImage", freeImage);
    d.Field("amountText", amountText);
    d.Field("activateParticle", activateParticle);
    d.Field("armedMark", armedMark);
    d.Handler("OnButtonPressed", this, &InGameBoosterButton::OnButtonPressed);
}

void InGameBoosterButton::OnCreate() {
    QelEventManager::addEventListener(EventId::kOnShoot, this, &InGameBoosterButton::OnShoot, this);
    ListenForGauge();
}

void InGameBoosterButton::OnDestroy() {
    // The event manager was given a bare `this`, so the registration must end with the button.
    EventManager::UnregisterListener<TalliesRestoredEvent>(this);
}

void InGameBoosterButton::Initialize(GameScreen& screen, bool available) {
    gameScreen = &screen;
    isAvailable = available;
    isInfinity = isSpineAnim = isHeldBack_ = false;
    lockedBackgroundImage->SetActive(!available);
    BoosterIcon->SetActive(available);
    // Also clears the bomb's saved count, so falls do not carry over into this level. It refreshes
    // the marks with the old amount, which UpdateAmount corrects below.
    EmptyGauge();
    // There is nothing to take back yet; kUndoEnable frees the button.
    if (Is(Undo)) Disable(true);
    UpdateAmount(Is(MoreBubble) ? 0 : OwnedBoosters(boosterBubbleType));
}

void InGameBoosterButton::OnUpdate() {
    if (!gameScreen) return;
    // Asking on each update spares the ways of loading, cancelling and shooting from having to
    // report the change.
    armedMark->SetActive(IsArmed());
    if (Is(FireBall) && Input::ShortcutPressed()) OnButtonPressed();
}

// The launcher is the one source for this, so the button has no flag of its own that could
// disagree with it.
bool InGameBoosterButton::IsArmed() const {
    const PurchasableBoosterBubble* loaded = gameScreen->PlayerBubbles->LoadedBooster();
    return loaded && Is(loaded->Type);
}

bool InGameBoosterButton::MayBePressed() const {
    if (!gameScreen || gameScreen->IsLockInput() || gameScreen->HasOpenPopup()) return false;
    Qel::Log("BoosterButton OnClick");
    const PlayerBubbles& launcher = *gameScreen->PlayerBubbles;
    // The loaded bubble may change only while the launcher rests: not during a shot, while the
    // player aims, or once the level is decided.
    return isAvailable && InGameBoostersWidget::Inst->IsOpen() && !launcher.isProcessing() &&
           !launcher.IsPlayingEndGameSequence() && !Bubble::IsShootFlying() && !AimLine::Inst->isShow() &&
           !gameScreen->GameLogic->IsDecided();
}

bool InGameBoosterButton::RefusesForTutorial() {
    const bool refuses = isHeldBack_ && gameScreen->GameLogic->totalShootCount == 0;
    if (refuses) Tweens::Shake(Object(), kRefusalShake, kRefusalSeconds).WithDelay(kRefusalDelay);
    return refuses;
}

void InGameBoosterButton::OnButtonPressed() {
    // The order matters: MayBePressed rules out a null `gameScreen`, which RefusesForTutorial then
    // uses.
    if (!MayBePressed() || RefusesForTutorial()) return;
    if (Is(MoreBubble)) {
        BaseScreen::Pop<MoreBubblesPopup>([this](MoreBubblesPopup* popup) { popup->SetInfo(*gameScreen); });
        return;
    }

    // Must be read before the cancelling, which unloads the booster. A press on the armed button
    // thus only puts it back, while a press on another button swaps the two.
    const bool wasArmed = IsArmed();
    PlayerBubbles& launcher = *gameScreen->PlayerBubbles;
    if (launcher.LoadedBooster()) launcher.CancelPurchasableBoosterBubble();
    if (wasArmed) return;

    if (OwnedBoosters(boosterBubbleType) > 0 || isInfinity || IsGaugeFull()) {
        Use();
    } else {
        OpenShop();
    }
}

void InGameBoosterButton::Use() {
    // When the launcher is busy with a special bubble or the screen turns the booster down, there
    // is no sound and no charge.
    if (gameScreen->PlayerBubbles->IsSpecialBubbleActive || !gameScreen->ApplyBooster(boosterBubbleType))
        return;
    if (!Is(Undo)) SoundPlayer::PlaySoundFx(BoosterKind::Of(boosterBubbleType).armingSound);
    QelEventManager::dispatchEvent(EventId::kOnReadyBoost);
    if (!Is(Undo)) return;
    // The undo fires no bubble, so OnShoot would never charge it. Charge must come before
    // SetInfinity, or the first undo would already count as unlimited. With 3 in stock the first
    // leaves 2, and further ones leave it at 2 until Initialize.
    Charge();
    SetInfinity();
}

void InGameBoosterButton::OpenShop() {
    // Changes only the number on the button, not the player's record.
    UpdateAmount(0);
    BuyBoostersPopup::Pop(*this);
}

void InGameBoosterButton::OnShoot(ZEvent& event) {
    const auto* shot = event.Object<PurchasableBoosterBubble>();
    // A plain bubble gives null here, and a booster of another type belongs to another button.
    if (!shot || !Is(shot->Type)) return;
    AimLine::Inst->ChangeAimLine(AimLine::AimLineType::Normal);
    AnalyticsMgr::LogEvent(AnalyticsEvent::kItemUse, "Purchasible", EnumName(boosterBubbleType));
    // Lets the banner show again when the gauge next fills.
    isSpineAnim = false;
    Charge();
}

void InGameBoosterButton::Charge() {
    int& owned = OwnedBoosters(boosterBubbleType);
    // A free use goes before the stock: with a full gauge and 3 owned, the first shot leaves 3 and
    // the next one 2.
    if (IsGaugeFull()) {
        SpendGauge();
    } else if (!isInfinity) {
        owned = std::max(owned - 1, 0);
    }
    // An unlimited bomb keeps a full gauge. The undo's gauge shows a free undo, and only on its free level.
    if (isInfinity && !Is(Undo)) EffectOff(1);
    gameScreen->GameLogic->CountBoosterUse(boosterBubbleType);
    UpdateAmount(owned);
    // Saving comes last, so that the reduced stock is in what is saved.
    UserInfoMgr::saveLocal();
}

void InGameBoosterButton::UpdateAmount(int newAmount) {
    // A copy for display; whether a press may use the booster is decided by the record.
    amount_ = newAmount;
    ShowStock();
}

void InGameBoosterButton::SetInfinity() {
    isInfinity = true;
    ShowStock();
}

void InGameBoosterButton::ShowStock() {
    // The first match wins: unlimited use hides a free one, and a free one hides the stock. A
    // locked button and MoreBubble yield null, which matches none of the marks, so all four go
    // off.
    const SceneObject* shown = !isAvailable || Is(MoreBubble) ? nullptr
                               : isInfinity                   ? InfinityImage.Get()
                               : IsGaugeFull()                ? freeImage.Get()
                               : amount_ > 0                  ? amountImage.Get()
                                                              : moreImage.Get();
    for (SceneObject* mark : {InfinityImage, freeImage, amountImage, moreImage})
        mark->SetActive(mark == shown);
    // The record can be negative before the first gift, and the player should then read 0.
    amountText->SetText(std::to_string(std::max(amount_, 0)));
}

void InGameBoosterButton::Disable(bool isLock) {
    GetComponent<AnimatedButton>()->Interactable = !isLock;
}

bool InGameBoosterButton::isEnable() const {
    return GetComponent<AnimatedButton>()->Interactable;
}

void InGameBoosterButton::OnContact(const Contact& contact) {
    CelebrateBounce(contact.other, Object().Position());
}

}  // namespace Corvalis
