#include "frontend/lives/BuyLivesPopup.h"

#include <algorithm>

#include "backend/adverts/AdvertisementMgr.h"
#include "backend/companion/TolvaneEncMgr.h"
#include "backend/economy/CheckForFreeLives.h"
#include "backend/economy/CoinsSystem.h"
#include "backend/kit/KitSettings.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/Statistics.h"
#include "engine/data/Description.h"
#include "engine/text/Label.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/ui/AnimatedButton.h"
#include "foundation/util/NumberText.h"
#include "foundation/util/Qel_Utill.h"

using Corvalis::KitSettings;

namespace {

CheckForFreeLives* SceneLives() {
    return World::Get().FindComponent<CheckForFreeLives>();
}

}  // namespace

REGISTER_COMPONENT(BuyLivesPopup);

void BuyLivesPopup::OnRefillButtonPressed() {
    if (CoinsSystem::Coins() < KitSettings().LivesRefillCost) {
        const Ref<BaseScreen> screen = ParentScreen;
        if (!screen) return;
        Close();
        screen->OpenPopup<Popup>("Popups/BuyCoinsPopup", [screen](Popup* shop) {
            if (shop) shop->OnClose.Add(screen, [] { BaseScreen::Pop<BuyLivesPopup>(); });
        });
    } else if (CheckForFreeLives* lives = SceneLives()) {
        lives->RefillLives();
        Close();
    }
}

void BuyLivesPopup::OnAdButtonPressed() {
    AdvertisementMgr::Get()->ShowRewardAdFor(Object(), [](bool isRewarded) {
        if (isRewarded) GetReward();
    });
}

void BuyLivesPopup::DisableRefillButton() {
    refillButton->Interactable = false;
}

void BuyLivesPopup::GetReward() {
    Statistics::CountRewardedAdvert(ADD_COUNT_TYPE::InterstitialAd);
    if (CheckForFreeLives* lives = SceneLives()) {
        lives->AddLife();
        if (Popup* popup = BaseScreen::GetPopup<BuyLivesPopup>()) popup->Close();
    }
    TolvaneEncMgr::Get()->GetTolvanePoint(1);
}

void BuyLivesPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("refillCostText", refillCostText);
    d.Field("refillButton", refillButton);
    d.Field("adButton", adButton_);
    d.Field("livesText", livesText_);
    d.Field("countdownText", countdownText_);
    d.Handler("OnRefillButtonPressed", this, &BuyLivesPopup::OnRefillButtonPressed);
    d.Handler("OnAdButtonPressed", this, &BuyLivesPopup::OnAdButtonPressed);
}

void BuyLivesPopup::OnStart() {
    Popup::OnStart();
    refillCostText->SetText(WithThousands(KitSettings().LivesRefillCost));
    ShowLives(std::max(UserInfoMgr::UserInfo().num_lives, 0));
    if (CheckForFreeLives* lives = SceneLives()) {
        lives->Subscribe({this, &BuyLivesPopup::ShowCountdown}, {this, &BuyLivesPopup::ShowLives});
    }
}

void BuyLivesPopup::ShowCountdown(std::chrono::seconds timeLeft, int lives) {
    ShowLives(lives);
    countdownText_->SetTerm("LivesNextIn",
                            Qel_Utill::SecToTimeStr(static_cast<double>(timeLeft.count()), false));
}

void BuyLivesPopup::ShowLives(int lives) {
    livesText_->SetText(std::to_string(lives));
    if (lives < KitSettings().MaxLives) return;
    countdownText_->SetTerm("LivesFull");
    DisableRefillButton();
    adButton_->Interactable = false;
}
