/*
 * Takes an offer through the store and onto the player's record. Purchase notes the offer as
 * awaited, announces the start and asks the store. A refusal ends in the failure event, while an
 * accepted offer goes to ProcessPurchase, which picks a grant function by identifier and then
 * announces success. The grant functions look popups and the lobby up at that moment, so they work
 * whether or not these are open. Expired memberships are ended at the start and again after the
 * login.
 */
#include "liveops/shop/PurchaseManager.h"

#include <algorithm>
#include <set>

#include "backend/economy/CoinsSystem.h"
#include "backend/kit/KitSettings.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/core/Global.h"
#include "engine/text/Localization.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/CheckExcute.h"
#include "foundation/util/DateText.h"
#include "foundation/util/NumberText.h"
#include "frontend/lobby/LevelScreen.h"
#include "frontend/popups/AlertPopup.h"
#include "ingame/boosters/InGameBoostersWidget.h"
#include "liveops/shop/AdsFreePopup.h"
#include "liveops/shop/BuyCoinsPopup.h"
#include "liveops/shop/BuyStartPackagePopup.h"
#include "liveops/shop/IAPMgr.h"
#include "liveops/shop/VIPPopup.h"
#include "platform/services/Services.h"
#include "platform/services/Store.h"

namespace {

/// The offers taken and not yet answered by the store.
std::set<std::string> awaited;

// Both are static and outlive the manager. An offer left in the set would be refused by every
// later Purchase.
const ResetHook reset{[] {
    PurchaseManager::InProgress = false;
    awaited.clear();
}};

template <class T>
void CloseIfOpen() {
    if (T* popup = BaseScreen::GetPopup<T>()) popup->Close();
}

/// Adds what a row holds to the record, without saving, and tells the player.
void GrantContent(const IapItem& item) {
    if (item.Package) IAPMgr::AddBoosters(item);
    CoinsSystem::BuyCoins(item.NumCoins, false);
    AlertPopup::Show(item.Package
                         ? Localization::Translate("purchased item desc", WithThousands(item.NumCoins),
                                                   item.NumBomb, item.NumNukeBomb, item.NumHorizontalBomb,
                                                   item.NumFireBall)
                         : Localization::Translate("purchased coin desc", WithThousands(item.NumCoins)));
}

void ShowVipInLobby() {
    if (LevelScreen* lobby = LevelScreen::Current()) lobby->CheckVIPSubscribed(false);
}

void GrantStarterPackage() {
    UserInfo& record = UserInfoMgr::UserInfo();
    // The package is granted once per record; a repeated answer adds nothing.
    if (record.purchased_start_package) return;
    const IapItem* item = PurchaseManager::FindOffer(Offer::kStarterPackage);
    if (!item) return Log::Error("The catalogue has no starter package");

    GrantContent(*item);
    // Set before the save below, so that the contents and the mark that they were granted are
    // written together.
    record.purchased_start_package = true;
    if (LevelScreen* lobby = LevelScreen::Current()) lobby->OffStartPackageButton();
    UserInfoMgr::save();
    CloseIfOpen<BuyStartPackagePopup>();
}

void GrantVip() {
    UserInfo& record = UserInfoMgr::UserInfo();
    // Read before the flags change, since it decides both the length of the period and which flag
    // is set.
    const bool isTrial = !record.used_free_trial_vip;
    // A period that is taken early begins when the running one ends.
    const auto runningEnd = record.subscribed_vip ? TryParseDate(record.vipExpireDate) : std::nullopt;
    // Renewing for 30 days with 5 days left gives an end 35 days from now; an end that has already
    // passed loses to the current time.
    const DateTime start = std::max(UserInfo::Now(), runningEnd.value_or(DateTime{}));
    record.vipExpireDate = DateToText(start + (isTrial ? VIPPopup::kTrial : VIPPopup::kPeriod));
    // Besides the membership, a first period marks the trial as used, so that the next one counts
    // as paid. A paid period sets remove_ad instead, which EndExpiredVip does not take back.
    record.subscribed_vip = true;
    (isTrial ? record.used_free_trial_vip : record.remove_ad) = true;
    AdsFreePopup::HideAdverts();

    // Granted with each period, the trial included.
    GrantContent(PurchaseManager::VipGift());
    ShowVipInLobby();
    UserInfoMgr::save();
    CloseIfOpen<VIPPopup>();
}

void GrantAdRemoval() {
    if (auto* shop = BaseScreen::GetPopup<BuyCoinsPopup>()) shop->RemoveAD();
    UserInfoMgr::UserInfo().remove_ad = true;
    AdsFreePopup::HideAdverts();
    UserInfoMgr::save();
    // Sent after the flag is set and saved, so listeners find the record up to date.
    QelEventManager::dispatchEvent(EventId::kRemoveADsPurchased);
}

void GrantPass() {
    if (const auto& season = UserInfoMgr::SrvInfo().SeasonInfo) {
        // The pass has no length of its own: it runs until the season ends, however late it is
        // bought.
        UserInfoMgr::UserInfo().seasonPassUntilTime = season->SeasonEndDate;
        UserInfoMgr::save();
    }
    QelEventManager::dispatchEvent(EventId::kPassPurchased);
}

void GrantCatalogueRow(const IapItem* item) {
    // A missing row or one without coins grants nothing. The piggy bank's offer also ends up here;
    // the coins it has collected are paid by PiggyBankAccounPopup when it hears of the success.
    if (!item || item->NumCoins <= 0) return;
    GrantContent(*item);
    // Plain coins need only a local save. Packages go on, because a running level may be showing
    // booster amounts that have just changed.
    if (!item->Package) return UserInfoMgr::saveLocal();
    if (Corvalis::InGameBoostersWidget* boosters = Corvalis::InGameBoostersWidget::Inst) {
        SoundPlayer::PlaySoundFx(Sound::kComCoinGet);
        boosters->RefreshAmounts();
    }
    UserInfoMgr::save();
}

}  // namespace

const IapItem* PurchaseManager::FindOffer(std::string_view offer) {
    const std::vector<IapItem>& catalogue = Corvalis::KitSettings().IapItems;
    const auto row = std::ranges::find(catalogue, offer, &IapItem::StoreId);
    // The pointer leads into the catalogue itself, so it must not be kept across a change to the
    // catalogue. Callers have to handle null.
    return row == catalogue.end() ? nullptr : &*row;
}

const IapItem& PurchaseManager::VipGift() {
    // Built on the first call and kept, because a reference to it is returned: 500 coins and 1 of
    // each of the four boosters.
    static const IapItem kGift = IAPMgr::Package(500, 1);
    return kGift;
}

void PurchaseManager::EndExpiredVip() {
    UserInfo& record = UserInfoMgr::UserInfo();
    const auto end = TryParseDate(record.vipExpireDate);
    // A missing or unreadable date leaves the membership as it is, and so does an end that equals
    // the current time.
    if (!record.subscribed_vip || !end || *end >= UserInfo::Now()) return;
    record.subscribed_vip = false;
    record.vipExpireDate.clear();
}

void PurchaseManager::OnStart() {
    // Checks the record at hand without waiting for the login.
    EndExpiredVip();
    const auto isLoggedIn = [] { return UserInfoMgr::isRecvLogin; };
    CheckExcute::Subscribe(this, isLoggedIn, [] {
        // The login may have brought back a record in which the period still runs.
        EndExpiredVip();
        // EndExpiredVip saves nothing itself, so its changes are written here, before the lobby
        // shows the result.
        UserInfoMgr::SaveAndUploadIfDirty();
        ShowVipInLobby();
    });
}

void PurchaseManager::Purchase(const std::string& offer) {
    // The insertion fails when the offer is already in the set, which is how a second tap is
    // noticed.
    if (!awaited.insert(offer).second)
        return Qel::LogError("PurchaseManager.Purchase: already taking " + offer);
    InProgress = true;
    QelEventManager::dispatchEvent(EventId::kPurchaseStart, ZEvent(offer));
    // The callback holds its own copy of the offer, since the caller's string may be gone when the
    // store answers.
    Services::Get().store->Purchase(offer, Bind(this, [this, offer](bool isTaken) {
                                        // Erased before any event goes out, so that a listener may
                                        // take the same offer again at once.
                                        awaited.erase(offer);
                                        if (isTaken) return ProcessPurchase(offer);
                                        InProgress = false;
                                        QelEventManager::dispatchEvent(EventId::kPurchaseFail, ZEvent(offer));
                                    }));
}

void PurchaseManager::ProcessPurchase(const std::string& offer) {
    // Cleared before the grant, so popups closed and events sent from here on see no purchase in
    // progress.
    InProgress = false;
    if (offer == Offer::kStarterPackage) {
        GrantStarterPackage();
    } else if (offer == Offer::kVip) {
        GrantVip();
    } else if (offer == Offer::kRemoveAds) {
        GrantAdRemoval();
    } else if (offer == Offer::kPass) {
        GrantPass();
    } else {
        GrantCatalogueRow(FindOffer(offer));
    }
    // Must follow the grant: listeners such as the piggy bank's act on the assumption that the
    // offer has been dealt with.
    QelEventManager::dispatchEvent(EventId::kPurchaseSuccess, ZEvent(offer));
}
