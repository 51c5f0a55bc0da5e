/*
 * Declares a shop row and the pairs of kind and sprite from which it picks its icon. Fill must run
 * before a press of the buy button, which sends the store id kept from it.
 */
#pragma once

#include <vector>

#include "backend/kit/IapItem.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class BuyCoinsPopup;
class Image;
class Label;
class PackageContents;

struct coinShopIcon {
    iapIcon iap = iapIcon::Coin150;
    Sprite icon;

    void Describe(Description& d);
};

/// One row of the coin shop.
class PurchasableItem final : public Component {
public:
    // The leading colons are needed because the member has the same name as its class and hides it
    // in here.
    Ref<::BuyCoinsPopup> BuyCoinsPopup;

    void Fill(const IapItem& item);
    void OnBuyButtonPressed();
    /// Rows have no particles: the alert that follows a purchase would cover them.
    void PlayCoinParticles() {}

    void Describe(Description& d) override;

private:
    void ShowBadges();
    void ShowIcon();
    void ShowAsAdRemoval();

    Ref<SceneObject> Coin;
    Ref<SceneObject> Package;
    Ref<SceneObject> mostPopular;
    Ref<Label> salePercent;
    Ref<SceneObject> discount;
    Ref<Label> discountText;
    Ref<Label> numCoinsText;
    Ref<Label> packageNameText;
    Ref<PackageContents> contents_;
    Ref<Image> coinsImage;
    Ref<Image> packageImage;
    std::vector<coinShopIcon> icons;
    // A copy, so the row does not depend on how long the item passed to Fill lives.
    IapItem cachedItem;
};
