/*
 * Shows what the starter package holds and starts its purchase. The particles play on a change of
 * coins, not on the press, so they wait until coins have really moved.
 */
#include "liveops/shop/BuyStartPackagePopup.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/text/Label.h"
#include "liveops/shop/PackageContents.h"
#include "liveops/shop/PurchaseManager.h"

REGISTER_COMPONENT(BuyStartPackagePopup);

void BuyStartPackagePopup::Describe(Description& d) {
    OfferPopup::Describe(d);
    d.Field("packageDescText", packageDescText);
    d.Field("contents", contents_);
    d.Field("coinsParticles", coinsParticles);
    d.Handler("OnBuyButtonPressed", this, &BuyStartPackagePopup::OnBuyButtonPressed);
}

void BuyStartPackagePopup::OnStart() {
    OfferPopup::OnStart();
    packageDescText->SetTerm("Shop_Package_Starter");
    // The contents come from the catalogue's entry. If it has none, the panel is left as it was.
    if (const IapItem* package = PurchaseManager::FindOffer(Offer::kStarterPackage))
        contents_->Show(*package);
}

void BuyStartPackagePopup::OnCoinsChanged() {
    OfferPopup::OnCoinsChanged();
    coinsParticles->Play();
}

void BuyStartPackagePopup::OnBuyButtonPressed() {
    PurchaseManager::Get()->Purchase(Offer::kStarterPackage);
}
