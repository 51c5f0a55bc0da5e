#pragma once

#include <chrono>
#include <optional>

#include "engine/core/Clock.h"
#include "foundation/singletons/MonoSingleton.h"
#include "platform/Completion.h"

/// Decides which adverts are shown, and when. A player without adverts gets none but the rewarded ones, which
/// are a choice. Every request completes exactly once, and never while the game is in the background.
class AdvertisementMgr final : public MonoSingleton<AdvertisementMgr> {
public:
    /// The next return to the game shows no interstitial.
    static inline bool isSkipAd = false;

    bool isShowBanner = false;
    bool isShowMRecAd = false;

    void Init();

    void ActiveBanner(bool active);
    void ToggleActiveBanner() { ActiveBanner(!isShowBanner); }
    void ActiveMRec(bool active);
    void ToggleMRecAd() { ActiveMRec(!isShowMRecAd); }

    /// Tells whether the reward is earned. When it is not, the player has been shown why.
    void ShowRewardAd(Completion onComplete);
    /// The same, for an offer that has a price beside the advert: until the completion has run, the offer
    /// takes no presses and no back key (see AdvertRewardHold).
    void ShowRewardAdFor(SceneObject& offer, Completion onComplete);
    /// Every few attempts the offer to remove adverts follows, and the completion waits for it to close.
    void ShowInterstitialAd(Completion onComplete = {});
    void ShowLightInterstitialAd(Completion onComplete = {});
    /// Counts a finished level, and tells whether an interstitial is to follow it.
    bool IsInGameInterstitialAdPlay();

    /// From a request until the caller has its answer, or the offer has opened.
    bool IsBusy() const { return requestsUnderWay_ > 0; }

private:
    void OnApplicationPause(bool paused) override;
    void OnReturn(int secondsAway);

    void ShowInterstitial(bool isLight, Completion onComplete);
    /// Marks an advert as showing. What it gives is that advert's completion, which goes on to `then` once
    /// the game is awake.
    Completion BeginAdvert(Completion then);

    /// No advert of this manager is on screen. A request that the network refuses at once leaves the one
    /// that is showing counted.
    bool isReturnFromAds() const { return advertsShowing_ == 0; }

    int advertsShowing_ = 0;
    DateTime lastAdTime = WallClock::LocalNow() - std::chrono::days(20);
    int nCount = 0;
    int GameEndCount = 0;
    bool isAwake = true;
    /// When the game went to the background, unless a purchase took it there.
    std::optional<double> _sleepTime;
    int requestsUnderWay_ = 0;
};
