// The gauges that earn a free use: the bomb's fills with fallen bubbles, and the rocket's with combos.

#include "backend/records/UserInfoMgr.h"
#include "board/effects/FxPool.h"
#include "board/levels/LevelInfo.h"
#include "engine/graphics/Image.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/sound/SoundPlayer.h"
#include "ingame/boosters/BoosterKinds.h"
#include "ingame/boosters/InGameBoosterButton.h"
#include "ingame/screen/GameScreen.h"
#include "platform/Preferences.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

using enum PurchasableBoosterBubbleType;

constexpr std::string_view kBombGaugeKey = "BombGaugeCount";
constexpr float kGaugeSeconds = 0.5f;
constexpr float kAnnouncementSeconds = 2;
/// A turn that pops fewer is no part of a combo.
constexpr int kFewestComboPops = 2;
/// The level that introduces the undo gives it away.
constexpr int kFreeUndoLevel = 14;

// The result is exactly 1 once the count is reached, so callers may compare with 1. A count of 5
// out of 20 gives 0.25, and 20 or 23 give 1. A need of 0 returns 1 before the division.
float Share(int count, int needed) {
    return count >= needed ? 1 : static_cast<float>(count) / static_cast<float>(needed);
}

}  // namespace

void InGameBoosterButton::ListenForGauge() {
    const auto listen = [this](std::string_view id, auto listener) {
        QelEventManager::addEventListener(id, this, listener, this);
    };
    if (Is(Bomb) || Is(FireBall)) {
        // The moment at which an undo becomes possible is the state that it leads back to, so the
        // gauge is recorded then.
        listen(EventId::kUndoEnable, &InGameBoosterButton::RememberGaugeAtShot);
        EventManager::RegisterListener<TalliesRestoredEvent>(this);
    }
    if (Is(Bomb)) {
        listen(EventId::kOneBubbleFallingComplete, &InGameBoosterButton::OnBubbleFell);
    } else if (Is(FireBall)) {
        listen(EventId::kAddScoreCombo, &InGameBoosterButton::OnCombo);
        listen(EventId::kResetfireballCombo, [this] {
            // A free rocket that is already earned outlasts the end of the combo.
            if (!IsGaugeFull()) MoveGauge(0);
        });
    } else if (Is(Undo)) {
        listen(EventId::kUndoEnable, [this] { OnUndoPossible(true); });
        listen(EventId::kUndoDisable, [this] { OnUndoPossible(false); });
    }
}

// `gaugeTarget_` has the final value at once, while the picture takes half a second to follow. The
// old tween is killed so that two do not pull at one image.
void InGameBoosterButton::MoveGauge(float to) {
    gaugeTween_.Kill();
    gaugeTarget_ = Clamp01(to);
    gaugeTween_ = Tweens::Fill(*fillImage, gaugeTarget_, kGaugeSeconds);
}

void InGameBoosterButton::RememberGaugeAtShot() {
    // The zero starts a new tally of falls, to which OnBubbleFell adds.
    atShot_ = {IsGaugeFull(), gaugeTarget_, 0};
}

void InGameBoosterButton::HandleEvent(TalliesRestoredEvent restored) {
    if (!restored.isUndo) return;
    // Takes back only what this shot added. With 20 needed and 17 counted, a shot that drops five
    // bubbles adds three, because a full gauge stops counting; the undo then returns from 20 to
    // 17. If the count has been spent meanwhile, the lower bound keeps it at 0.
    if (Is(Bomb))
        Preferences::SetInt(kBombGaugeKey, std::max(Preferences::GetInt(kBombGaugeKey) - atShot_.falls, 0));
    // A repeated restore must not take the same falls off twice.
    atShot_.falls = 0;
    // A free use that the undone shot earned goes with it, even when it is loaded already.
    if (IsGaugeFull() && !atShot_.wasFull) {
        if (IsArmed()) gameScreen->PlayerBubbles->CancelPurchasableBoosterBubble();
        EffectOff(-1);
    }
    // One that the undone shot spent stays spent.
    if (!IsGaugeFull()) MoveGauge(atShot_.wasFull ? 0 : atShot_.fill);
}

void InGameBoosterButton::EmptyGauge() {
    if (Is(Bomb)) Preferences::SetInt(kBombGaugeKey, 0);
    EffectOff(0);
    // Finishes the tween that EffectOff has just begun, so the gauge is empty at once and does not
    // drain before the player's eyes.
    gaugeTween_.Complete();
}

// The bomb's count lives in the preferences and the rocket's in GameLogic, so each is cleared in
// its own place. If the bomb's count stayed, the next fallen bubble would fill the gauge again.
void InGameBoosterButton::SpendGauge() {
    if (Is(Bomb)) Preferences::SetInt(kBombGaugeKey, 0);
    if (Is(FireBall)) gameScreen->GameLogic->SpendFireballGauge();
    EffectOff(0);
}

void InGameBoosterButton::EffectOff(float fillValue) {
    activateParticle->SetActive(false);
    // A negative value leaves the fill alone, for callers that only want the effect off.
    if (fillValue >= 0) MoveGauge(fillValue);
    ShowStock();
}

void InGameBoosterButton::GuageFull(bool showEffect) {
    MoveGauge(1);
    activateParticle->SetActive(true);
    ShowStock();
    SoundPlayer::PlaySoundFx(Sound::kActiveItem);

    const auto banner = BoosterKind::Of(boosterBubbleType).fullGaugeBanner;
    // The exchange stands last, so the banner is marked as shown only when it really appears.
    // OnShoot and Initialize clear the mark.
    if (showEffect && banner && !gameScreen->GameLogic->IsDecided() && !std::exchange(isSpineAnim, true))
        SpineImagePopup::Show(*banner, {}, true);
}

void InGameBoosterButton::OnGaugeFilled(std::string_view sound, std::string_view event) {
    activateParticle->SetActive(true);
    ShowStock();
    if (!std::exchange(isSpineAnim, true) && !gameScreen->GameLogic->IsDecided()) {
        FxPool::Inst->ShowFirework(Object().Position());
        // The bomb and the rocket come here, and both have a banner, so it is read without a test.
        SpineImagePopup::ShowSprite(*BoosterKind::Of(boosterBubbleType).fullGaugeBanner,
                                    kAnnouncementSeconds);
    }
    SoundPlayer::PlaySoundFx(sound);
    QelEventManager::dispatchEvent(event);
}

void InGameBoosterButton::OnBubbleFell() {
    // Falls beyond a full gauge are not counted, which keeps the tally for the undo exact.
    if (!isAvailable || IsGaugeFull()) return;
    // What a booster brings down earns no further booster.
    const int gain = gameScreen->PlayerBubbles->IsSpecialBubbleActive ? 0 : 1;
    const int count = Preferences::GetInt(kBombGaugeKey) + gain;
    atShot_.falls += gain;
    Preferences::SetInt(kBombGaugeKey, count);
    const float share = Share(count, UserInfoMgr::SrvInfo().gameConfig.FreeCircleBombCount);
    MoveGauge(share);
    if (share == 1) OnGaugeFilled(Sound::kGameItemFill, EventId::kOnActivateBomb);
}

void InGameBoosterButton::OnCombo() {
    if (!isAvailable) return;
    GameLogic& rules = *gameScreen->GameLogic;
    const bool isCombo = rules.popBubbleCount >= kFewestComboPops;
    if (isCombo && !IsGaugeFull() && !gameScreen->PlayerBubbles->IsSpecialBubbleActive)
        rules.FireballComboAnim();
    const int needed = UserInfoMgr::SrvInfo().gameConfig.FreeFireBallCount;
    // A full gauge stays full whatever the turn brought. Otherwise a turn with fewer than two pops
    // empties it, and a combo of 3 with 5 needed fills it to 0.6.
    const float share = IsGaugeFull() ? 1 : Share(isCombo ? rules.FireballCombo() : 0, needed);
    MoveGauge(share);
    if (share == 1) OnGaugeFilled(Sound::kActiveItem, EventId::kOnActivateFireBall);
}

void InGameBoosterButton::OnUndoPossible(bool isPossible) {
    Disable(!isPossible);
    // The undo events can arrive before Initialize has set the screen.
    if (!gameScreen || gameScreen->levelInfo->Number != kFreeUndoLevel) return;
    isPossible ? GuageFull(false) : EffectOff(-1);
}

}  // namespace Corvalis
