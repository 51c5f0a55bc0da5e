/*
 * Shows the coins in the bank and pays them out once the store has taken the offer.
 * RecvPiggyBankCoins starts the purchase, then registers one listener for success and one for
 * failure under a shared tag. The first answer that names the piggy bank's offer removes the
 * listeners and runs its follow-up: PayOut on success, or a report of false on failure.
 */
#include "liveops/shop/PiggyBankAccounPopup.h"

#include <algorithm>

#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/util/NumberText.h"
#include "liveops/rewards/RewardPopup.h"
#include "liveops/shop/PurchaseManager.h"

REGISTER_COMPONENT(PiggyBankAccounPopup);

namespace {

// Its presence on the success event is also what marks a purchase as still waiting.
constexpr const char* kListenerTag = "RecvPiggyBankCoins";

/// The coins leave the bank in the step in which they are granted, so that no save holds both or neither.
void PayOut(const Completion& onComplete) {
    RewardPopup::Pop([onComplete](RewardPopup* popup) {
        // Reads the balance and zeroes it in one expression: with 300 in the bank, the popup gets
        // 300 and the record holds 0 by the time it is saved.
        const int coins = std::exchange(UserInfoMgr::UserInfo().PiggyBankCoin, 0);
        WebConnector::Get()->AddMonthlyCountLog(ADD_COUNT_TYPE::PiggyBankAD);
        popup->SetInfo(Reward{RewardType::kGold, coins}, false);
        UserInfoMgr::save();
        QelEventManager::dispatchEvent(EventId::kUpdatePiggyBank);
        CallIfSet(onComplete, true);
    });
}

void AwaitAnswer(std::string_view event, Action then) {
    const auto onAnswer = [then](ZEvent& answer) {
        // Answers to other offers arrive on the same events, so they are passed over and the
        // listener stays.
        if (answer.Value<std::string>() != Offer::kPiggyBank) return;
        // Removed before the follow-up runs, so that a new call made from it is not refused as
        // still waiting.
        QelEventManager::removeEventListenerByTag(kListenerTag);
        then();
    };
    QelEventManager::addEventListener(event, nullptr, onAnswer, kListenerTag);
}

}  // namespace

void PiggyBankAccounPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("coinText", coinText);
    d.Field("descText", descText);
    d.Field("progressbar", progressbar);
    d.Field("btnClose", btnClose);
    d.Field("btnReward", btnReward);
    d.Field("piggyImage", piggyImage);
    d.Field("piggySprite", piggySprite);
    d.Handler("OnRewardButtonPressed", this, &PiggyBankAccounPopup::OnRewardButtonPressed);
}

void PiggyBankAccounPopup::RecvPiggyBankCoins(Completion onComplete) {
    const bool isWaiting = QelEventManager::isHaveEventListener(EventId::kPurchaseSuccess, Tag(kListenerTag));
    if (isWaiting || UserInfoMgr::UserInfo().PiggyBankCoin <= 0) return CallIfSet(onComplete, false);

    // Listening may start after this call, because Purchase returns before its answer is
    // dispatched.
    PurchaseManager::Get()->Purchase(Offer::kPiggyBank);
    AwaitAnswer(EventId::kPurchaseSuccess, [onComplete] { PayOut(onComplete); });
    AwaitAnswer(EventId::kPurchaseFail, [onComplete] { CallIfSet(onComplete, false); });
}

void PiggyBankAccounPopup::OnStart() {
    Popup::OnStart();
    const int coins = UserInfoMgr::UserInfo().PiggyBankCoin;
    coinText->SetText(WithThousands(coins));
    // The cast keeps the division from being cut to a whole number: a half full bank gives 0.5.
    // The clamp holds the bar at 1 when the coins exceed the capacity.
    progressbar->fillAmount = std::clamp(static_cast<float>(coins) / kCapacity, 0.0f, 1.0f);
    piggyImage->sprite = piggySprite[IsFull() ? 2 : coins > 0 ? 1 : 0];
    descText->SetTerm(IsFull() ? "PiggyBankOpenDesc" : "PiggyBankInProgressDesc");
    // One button shows at a time, so a full bank at first offers no close button.
    btnClose->SetActive(!IsFull());
    btnReward->SetActive(IsFull());
}

void PiggyBankAccounPopup::OnRewardButtonPressed() {
    RecvPiggyBankCoins(Bind(this, [this](bool isPaid) {
        // A store that refuses must not leave the player with no way out.
        isPaid ? Close() : btnClose->SetActive(true);
    }));
}
