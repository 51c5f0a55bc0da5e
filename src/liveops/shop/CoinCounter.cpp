#include "liveops/shop/CoinCounter.h"

#include <cmath>

#include "backend/economy/CoinsSystem.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweens.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/util/NumberText.h"
#include "liveops/rewards/RewardPopup.h"
#include "liveops/shop/BuyCoinsPopup.h"

REGISTER_COMPONENT(CoinCounter);

namespace {
constexpr float kCountSeconds = 0.7f;
/// About as long as a reward's first coin takes to fly here.
constexpr float kFlightSeconds = 0.6f;
constexpr float kIconPunch = 0.25f;
}  // namespace

void CoinCounter::Describe(Description& d) {
    d.Field("amount", amount_);
    d.Field("icon", icon_);
    d.Handler("OpenShop", this, &CoinCounter::OpenShop);
}

void CoinCounter::OnCreate() {
    CoinsSystem::SubscribeShowCoin({this, [this](bool hold) {
                                        isHeld_ = hold;
                                        if (!hold) CountTo(CoinsSystem::Coins(), kFlightSeconds);
                                    }});
    // The thousands are grouped as the language writes them.
    Localization::LanguageChanged().Add(this, [this] { Show(shown_); });
}

void CoinCounter::OnEnable() {
    counting_.Kill();
    Show(target_ = CoinsSystem::Coins());
}

// It watches the record rather than listening, because a login or a reset replaces the coins unannounced.
void CoinCounter::OnUpdate() {
    // Coins granted without a reward popup have nobody to release them.
    isHeld_ = isHeld_ && BaseScreen::GetPopup<RewardPopup>();
    if (!isHeld_) CountTo(CoinsSystem::Coins(), 0);
}

void CoinCounter::CountTo(int coins, float delay) {
    if (std::exchange(target_, coins) == coins) return;
    counting_.Kill();
    const auto step = [this, from = shown_](float progress) {
        Show(static_cast<int>(std::lround(std::lerp<double>(from, target_, progress))));
    };
    counting_ = Tweens::Progress(this, kCountSeconds, step).WithDelay(delay);
    Tweens::Punch(*icon_, kIconPunch, kCountSeconds).WithDelay(delay);
}

void CoinCounter::Show(int coins) {
    shown_ = coins;
    amount_->SetText(WithThousands(coins));
}

void CoinCounter::OpenShop() {
    BaseScreen::Pop<BuyCoinsPopup>();
}
