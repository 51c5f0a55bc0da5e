#pragma once

#include <chrono>

#include "liveops/shop/OfferPopup.h"

class Label;
class PackageContents;

/// Offers membership of the VIP club.
class VIPPopup final : public OfferPopup {
public:
    /// The first period, and every later one.
    static constexpr std::chrono::days kTrial{3};
    static constexpr std::chrono::days kPeriod{30};

    void OnBuyButtonPressed();
    void OnTermsButtonPressed();
    void OnPrivacyButtonPressed();

    bool ShowsBanner() const override { return false; }
    void Describe(Description& d) override;

private:
    void OnStart() override;

    Ref<Label> packagePriceText;
    Ref<Label> packagePriceTextSub;
    Ref<Label> subscriptionDescText;
    Ref<PackageContents> contents_;
};
