#pragma once

#include "engine/data/Template.h"
#include "liveops/shop/OfferPopup.h"

class PurchasableItem;

/// The coin shop: ad removal, and then the catalogue's rows.
class BuyCoinsPopup final : public OfferPopup {
public:
    /// Hides the ad-removal row.
    void RemoveAD();
    void SetCurrentPurchasableItem(PurchasableItem* item);
    void OnBuyButtonPressed(int numCoins);
    void OnRemoveAdsButtonPressed();

    void Describe(Description& d) override;

private:
    void OnStart() override;
    void OnCoinsChanged() override;

    Ref<SceneObject> purchasableItems;
    Template purchasableItemPrefab;
    Ref<SceneObject> removead;
    Ref<PurchasableItem> currentPurchasableItem;
};
