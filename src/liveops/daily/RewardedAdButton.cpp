#include "liveops/daily/RewardedAdButton.h"

#include "frontend/widgets/EventButton.h"
#include "liveops/daily/FreeCoinPopup.h"

REGISTER_COMPONENT(RewardedAdButton);

void RewardedAdButton::Describe(Description& d) {
    d.Handler("ShowRewardedAd", this, &RewardedAdButton::ShowRewardedAd);
}

void RewardedAdButton::ShowRewardedAd() {
    const auto* tile = GetComponent<EventButton>();
    if (!tile || !tile->IsLock()) FreeCoinPopup::Pop();
}
