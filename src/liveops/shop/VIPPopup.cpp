/*
 * Presents the VIP membership and leaves the granting to PurchaseManager. OnStart chooses between
 * the wording for a trial and for a paid period by the player's record. The buy button only starts
 * the purchase; GrantVip closes the popup when it succeeds.
 */
#include "liveops/shop/VIPPopup.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/text/Label.h"
#include "frontend/terms/LegalDocument.h"
#include "liveops/shop/PackageContents.h"
#include "liveops/shop/PurchaseManager.h"

REGISTER_COMPONENT(VIPPopup);

void VIPPopup::Describe(Description& d) {
    OfferPopup::Describe(d);
    d.Field("packagePriceText", packagePriceText);
    d.Field("packagePriceTextSub", packagePriceTextSub);
    d.Field("subscriptionDescText", subscriptionDescText);
    d.Field("contents", contents_);
    d.Handler("OnBuyButtonPressed", this, &VIPPopup::OnBuyButtonPressed);
    d.Handler("OnTermsButtonPressed", this, &VIPPopup::OnTermsButtonPressed);
    d.Handler("OnPrivacyButtonPressed", this, &VIPPopup::OnPrivacyButtonPressed);
}

void VIPPopup::OnStart() {
    OfferPopup::OnStart();
    subscriptionDescText->SetTerm("VIP Desc");
    // The same item that GrantVip hands out, so what is shown and what is granted cannot drift
    // apart.
    contents_->Show(PurchaseManager::VipGift());

    // GrantVip decides by the same flag, so the button and the period granted agree: 3 days at
    // first, 30 afterwards.
    const bool offersTrial = !UserInfoMgr::UserInfo().used_free_trial_vip;
    packagePriceText->SetTerm(offersTrial ? "VIP FreeButton" : "VIP Button",
                              (offersTrial ? kTrial : kPeriod).count());
    // Names the 30 days that follow a trial, so it is shown only while the trial is on offer.
    packagePriceTextSub->SetTerm("VIP FreeButtonSub", kPeriod.count());
    packagePriceTextSub->Object().SetActive(offersTrial);
}

void VIPPopup::OnBuyButtonPressed() {
    PurchaseManager::Get()->Purchase(Offer::kVip);
}

void VIPPopup::OnTermsButtonPressed() {
    LegalDocument::kTerms.Open();
}

void VIPPopup::OnPrivacyButtonPressed() {
    LegalDocument::kPrivacy.Open();
}
