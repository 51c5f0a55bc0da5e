// Bought boosters, which are loaded in place of the primary bubble.

#include "board/BubblePool.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "foundation/log/Qel.h"
#include "play/aim/AimLine.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

// Gives null both for an empty launcher and for an ordinary colour bubble, so callers also use it
// to ask whether a booster is loaded.
PurchasableBoosterBubble* PlayerBubbles::LoadedBooster() const {
    return dynamic_cast<PurchasableBoosterBubble*>(CurrentBubble());
}

bool PlayerBubbles::CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType type) {
    if (isProcessing() || !primaryBubble) {
        Qel::LogError(isProcessing() ? "isProcessing !!" : "primaryBubble == null !!");
        return false;
    }
    // Fails while another booster is loaded, since the primary bubble is then hidden and not
    // current.
    const bool isShootable = currentBubble == primaryBubble.Get() && primaryBubble->Object().IsActive();
    if (!isShootable || gameLogic->IsDecided()) return false;

    IsSpecialBubbleActive = true;
    // Relies on the two enums running in the same order, one apart: booster type 0 takes aim line
    // type 1.
    aimLine->ChangeAimLine(static_cast<AimLine::AimLineType>(static_cast<int>(type) + 1));
    PurchasableBoosterBubble& booster = BubblePool::Inst->GetPurchasableBoosterBubble(type);
    booster.PlaceAt(PrimaryPosInUI());
    // The primary bubble is only hidden. It keeps its slot behind the booster, and
    // OnSpecialBubbleShot shows and loads it again.
    primaryBubble->Object().SetActive(false);
    Load(booster);
    return true;
}

void PlayerBubbles::CancelPurchasableBoosterBubble() {
    if (!currentBubble) return Qel::LogError("currentBubble == null");
    ClearPurchasableBoosterBubble(LoadedBooster());
}

void PlayerBubbles::ClearPurchasableBoosterBubble(PurchasableBoosterBubble* booster) {
    IsSpecialBubbleActive = false;
    if (!booster) return Qel::LogError("PurchasableBoosterBubble bub == null");
    gameLogic->PopBubble(*booster);
    // Cleared before the primary bubble is loaded, so that nothing points at the popped booster if
    // the primary slot is empty.
    currentBubble = nullptr;
    OnSpecialBubbleShot();
}

void PlayerBubbles::OnSpecialBubbleShot() {
    aimLine->ChangeAimLine(AimLine::AimLineType::Normal);
    if (!primaryBubble) return;
    primaryBubble->Object().SetActive(true);
    Load(*primaryBubble);
    // The count may have changed while the booster was loaded. During an advance or a swap this is
    // left to the routine, which restocks at its own end.
    if (!isProcessing()) Restock();
}

}  // namespace Corvalis
