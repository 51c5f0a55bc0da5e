#pragma once

#include "foundation/singletons/MonoSingleton.h"
#include "platform/Completion.h"
#include "platform/services/AdvertNetwork.h"

enum class MAD_STATE { LOADING, SHOWING, NOT_READY, LOADED, LOAD_FAILED };

/// Drives the advert network: keeps an advert of each kind loaded, and turns the network's events into one
/// completion for each request. AdvertisementMgr holds the policy above it.
class MaxAdvertisementMgr final : public MonoSingleton<MaxAdvertisementMgr> {
public:
    static constexpr Vec2 kMRecSize{300, 250};

    void InitSDK(Action onComplete = {});
    bool IsInitialized() const { return isInitialized; }

    void ShowBanner();
    void HideBanner();

    void InitializeMRecAds();
    void ShowMRec();
    void HideMRec();
    /// From -0.5 (left, top) to 0.5 (right, bottom); (1, 1) is no position.
    void SetMrecPos(float x, float y);
    void LogMrecPos() const;

    void LoadInterstitial();
    bool IsCanShowInterstitial(bool isLight) const;
    void ShowInterstitial(bool isLight, Completion onComplete);

    void LoadRewardedAd();
    void ShowReward(Completion onComplete);

private:
    /// The two interstitial units share one of these; the rewarded unit has the other.
    struct FullScreenAdverts {
        void (MaxAdvertisementMgr::*load)();
        MAD_STATE state = MAD_STATE::NOT_READY;
        int retryAttempt = 0;
        RoutineHandle retry{};
        Completion onComplete{};

        /// Loading goes on behind an advert, and must not hide that one is showing.
        void SetLoadState(MAD_STATE loadState) { state = state == MAD_STATE::SHOWING ? state : loadState; }
    };

    void OnStarted();
    bool CheckInitialized() const;
    void Show(FullScreenAdverts& adverts, AdvertKind kind, Completion onComplete);
    void OnEvent(const AdvertEvent& event);
    void OnFullScreenEvent(FullScreenAdverts& adverts, const AdvertEvent& event);
    void EndShow(FullScreenAdverts& adverts, bool isSuccess);
    Routine LoadLater(void (MaxAdvertisementMgr::*load)(), int attempt);

    FullScreenAdverts interstitials_{&MaxAdvertisementMgr::LoadInterstitial};
    FullScreenAdverts rewarded_{&MaxAdvertisementMgr::LoadRewardedAd};
    bool isInitialized = false;
    bool isRewarded = false;
};
