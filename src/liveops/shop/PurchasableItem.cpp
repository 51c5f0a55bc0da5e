/*
 * Lays out one shop row as a coin row, a package or the removal of adverts, and sends its offer to
 * PurchaseManager when pressed. Fill stores the item first, because the badges, the icon and the
 * buy button all read that copy. The general layout comes next, and the advert removal adjusts it
 * at the end.
 */
#include "liveops/shop/PurchasableItem.h"

#include <algorithm>

#include "backend/records/UserInfoMgr.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/ui/AnimatedButton.h"
#include "foundation/util/NumberText.h"
#include "liveops/shop/BuyCoinsPopup.h"
#include "liveops/shop/PackageContents.h"
#include "liveops/shop/PurchaseManager.h"

REGISTER_COMPONENT(PurchasableItem);

namespace {
constexpr Vec2 kPackageSize{950, 450};
constexpr Vec2 kCoinsSize{880, 160};
constexpr Vec2 kAdRemovalSize{880, 200};
}  // namespace

void coinShopIcon::Describe(Description& d) {
    d.Field("iap", iap);
    d.Field("icon", icon);
}

void PurchasableItem::Describe(Description& d) {
    d.Field("Coin", Coin);
    d.Field("Package", Package);
    d.Field("mostPopular", mostPopular);
    d.Field("salePercent", salePercent);
    d.Field("discount", discount);
    d.Field("discountText", discountText);
    d.Field("numCoinsText", numCoinsText);
    d.Field("packageNameText", packageNameText);
    d.Field("contents", contents_);
    d.Field("coinsImage", coinsImage);
    d.Field("packageImage", packageImage);
    d.Field("icons", icons);
    d.Handler("OnBuyButtonPressed", this, &PurchasableItem::OnBuyButtonPressed);
}

void PurchasableItem::Fill(const IapItem& item) {
    cachedItem = item;
    for (AnimatedButton* button : Object().GetComponentsInChildren<AnimatedButton>(true))
        button->Object().SetName(item.StoreId);

    Object().SetSize(item.Package ? kPackageSize : kCoinsSize);
    // Package and Coin are opposites, so a row shows exactly one of the two layouts.
    Package->SetActive(item.Package);
    Coin->SetActive(!item.Package);
    numCoinsText->SetText(WithThousands(item.NumCoins) + "G");
    if (item.Package) packageNameText->SetTerm(item.PackageName);
    contents_->Show(item);
    ShowBadges();
    ShowIcon();
    // Has to come last, since it replaces the size, the layout and the coin text set above.
    if (item.StoreId == Offer::kRemoveAds) ShowAsAdRemoval();
}

void PurchasableItem::ShowBadges() {
    // A discount of 20 shows the badge with "20%"; at 0 the text is still written, but the badge
    // is hidden.
    discount->SetActive(cachedItem.Discount > 0);
    discountText->SetText(fmt::format("{}%", cachedItem.Discount));
    mostPopular->SetActive(cachedItem.MostPopular);
    salePercent->SetText(fmt::format("{}%", cachedItem.Percent));
}

void PurchasableItem::ShowIcon() {
    // Takes the first entry of that kind. Without a match both images keep the sprite they had.
    const auto match = std::ranges::find(icons, cachedItem.IAPIcon, &coinShopIcon::iap);
    if (match != icons.end()) coinsImage->sprite = packageImage->sprite = match->icon;
}

void PurchasableItem::ShowAsAdRemoval() {
    Object().SetActive(!UserInfoMgr::UserInfo().Remove_ad());
    Object().SetSize(kAdRemovalSize);
    Coin->SetActive(true);
    Package->SetActive(false);
    numCoinsText->SetTerm("Ads Free");
    // GrantAdRemoval dispatches this event, so a row that is on screen disappears without another
    // Fill.
    QelEventManager::addOneShotListener(EventId::kRemoveADsPurchased, this,
                                        [this] { Object().SetActive(false); });
}

void PurchasableItem::OnBuyButtonPressed() {
    PurchaseManager::Get()->Purchase(cachedItem.StoreId);
    // The answer to the purchase comes after Purchase has returned, so the popup already knows the
    // row by then. A row without a popup can still buy.
    if (BuyCoinsPopup) BuyCoinsPopup->SetCurrentPurchasableItem(this);
}
