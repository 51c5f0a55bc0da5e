/*
 * Builds the coin shop from the catalogue and passes its purchases on. Rows are made once, on
 * start, and each gets a pointer back to this popup. The popup in turn remembers the row set as
 * current, so that a change in coins plays the particles on that row.
 */
#include "liveops/shop/BuyCoinsPopup.h"

#include "backend/economy/CoinsSystem.h"
#include "backend/kit/KitSettings.h"
#include "backend/records/UserInfoMgr.h"
#include "liveops/shop/PurchasableItem.h"
#include "liveops/shop/PurchaseManager.h"

REGISTER_COMPONENT(BuyCoinsPopup);

void BuyCoinsPopup::Describe(Description& d) {
    OfferPopup::Describe(d);
    d.Field("purchasableItems", purchasableItems);
    d.Field("purchasableItemPrefab", purchasableItemPrefab);
    d.Field("removead", removead);
    d.Handler("OnRemoveAdsButtonPressed", this, &BuyCoinsPopup::OnRemoveAdsButtonPressed);
}

void BuyCoinsPopup::OnStart() {
    OfferPopup::OnStart();
    for (const IapItem& item : Corvalis::KitSettings().IapItems) {
        // The catalogue also holds items that are not for this shop, and they get no row.
        if (!item.Coinshop) continue;
        PurchasableItem& row = purchasableItemPrefab.Instantiate<PurchasableItem>(purchasableItems);
        row.BuyCoinsPopup = this;
        row.Fill(item);
    }
    // A player who already has ad removal does not see it on sale.
    if (UserInfoMgr::UserInfo().Remove_ad()) RemoveAD();
}

void BuyCoinsPopup::OnCoinsChanged() {
    OfferPopup::OnCoinsChanged();
    // Coins can change before a row has been set as current, so the reference is checked.
    if (currentPurchasableItem) currentPurchasableItem->PlayCoinParticles();
}

void BuyCoinsPopup::RemoveAD() {
    removead->SetActive(false);
}

void BuyCoinsPopup::SetCurrentPurchasableItem(PurchasableItem* item) {
    currentPurchasableItem = item;
}

void BuyCoinsPopup::OnBuyButtonPressed(int numCoins) {
    CoinsSystem::BuyCoins(numCoins, true);
}

void BuyCoinsPopup::OnRemoveAdsButtonPressed() {
    PurchaseManager::Get()->Purchase(Offer::kRemoveAds);
}
