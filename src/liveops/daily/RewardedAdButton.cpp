#include "liveops/daily/RewardedAdButton.h"

#include "frontend/lobby/LevelScreen.h"
#include "liveops/daily/FreeCoinPopup.h"

REGISTER_COMPONENT(RewardedAdButton);

void RewardedAdButton::Describe(Description& d) {
    d.Handler("ShowRewardedAd", this, &RewardedAdButton::ShowRewardedAd);
}

void RewardedAdButton::ShowRewardedAd() {
    const LevelScreen* lobby = LevelScreen::Current();
    if (!lobby || !lobby->IsRewardedAdbtn()) FreeCoinPopup::Pop();
}
