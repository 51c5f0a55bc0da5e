#pragma once

#include "liveops/shop/OfferPopup.h"

class Label;
class PackageContents;
class ParticleEmitter;

/// Offers the starter package, which can be taken once.
class BuyStartPackagePopup final : public OfferPopup {
public:
    void OnBuyButtonPressed();

    void Describe(Description& d) override;

private:
    void OnStart() override;
    void OnCoinsChanged() override;

    Ref<Label> packageDescText;
    Ref<PackageContents> contents_;
    Ref<ParticleEmitter> coinsParticles;
};
