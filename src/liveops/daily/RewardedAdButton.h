#pragma once

#include "engine/scene/Component.h"

/// The lobby's button for free coins.
class RewardedAdButton final : public Component {
public:
    void ShowRewardedAd();

    void Describe(Description& d) override;
};
