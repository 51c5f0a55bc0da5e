/*
 * Shows banners, rewarded adverts and interstitials through MaxAdvertisementMgr, and decides when
 * an interstitial is due. Full-screen adverts share one path: a request is counted, BeginAdvert
 * wraps its callback, and the result is passed on only when the game is awake again. Pausing and
 * resuming feed the same state, so a long absence can itself bring an interstitial, unless a
 * banner click, a purchase or a recent advert speaks against it.
 */
#include "backend/adverts/AdvertisementMgr.h"

#include <functional>
#include <utility>

#include "backend/BackendHooks.h"
#include "backend/adverts/AdvertRewardHold.h"
#include "backend/adverts/MaxAdvertisementMgr.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "backend/telemetry/Statistics.h"
#include "engine/core/Global.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/timing/CheckExcute.h"
#include "foundation/timing/DelayedCall.h"
#include "foundation/util/DateText.h"

namespace {

constexpr float kPauseBeforeReward = 0.3f;

// The flag is static and outlives an instance, so it needs a reset of its own.
const ResetHook reset{[] { AdvertisementMgr::isSkipAd = false; }};

bool AreAdsRemoved() {
    return UserInfoMgr::UserInfo().Remove_ad();
}

}  // namespace

void AdvertisementMgr::Init() {
    MaxAdvertisementMgr::Get()->InitSDK();
    // A click on a banner leads out of the game; the flag spares the player an interstitial on the
    // way back.
    QelEventManager::addEventListener(EventId::kOnBannerAdClickedEvent, this, [] { isSkipAd = true; });
}

void AdvertisementMgr::ActiveBanner(bool active) {
    // Once adverts are removed, a request to show turns into one to hide.
    isShowBanner = active && !AreAdsRemoved();
    if (const auto mediation = MaxAdvertisementMgr::Get())
        isShowBanner ? mediation->ShowBanner() : mediation->HideBanner();
}

void AdvertisementMgr::ActiveMRec(bool active) {
    isShowMRecAd = active && !AreAdsRemoved();
    if (const auto mediation = MaxAdvertisementMgr::Get())
        isShowMRecAd ? mediation->ShowMRec() : mediation->HideMRec();
}

void AdvertisementMgr::ShowRewardAd(Completion onComplete) {
    if (!WebConnector::isConnected()) {
        BackendHooks::Get().showAlert("check network");
        // Deferred by a frame, so the callback does not run inside the caller's own request.
        return AnswerNextFrame([onComplete] { CallIfSet(onComplete, false); });
    }
    ++requestsUnderWay_;
    MaxAdvertisementMgr::Get()->ShowReward(BeginAdvert([this, onComplete](bool isRewarded) {
        // The request still counts as under way during this pause, after the advert itself has
        // ended.
        DelayedCall::Get()->call(this, kPauseBeforeReward, [this, onComplete, isRewarded] {
            --requestsUnderWay_;
            // A caller that gave no callback gets no alert either.
            if (onComplete && !isRewarded) BackendHooks::Get().showAlert("ad load fail");
            CallIfSet(onComplete, isRewarded);
        });
    }));
}

void AdvertisementMgr::ShowRewardAdFor(SceneObject& offer, Completion onComplete) {
    // Held by Ref, because the callback may destroy the popup, and this component with it, before
    // the check below.
    const Ref hold = &offer.AddComponent<AdvertRewardHold>();
    ShowRewardAd([hold, onComplete](bool isRewarded) {
        // The reward is handled first and the hold lifted afterwards; the other way round, the
        // popup would answer input in between.
        CallIfSet(onComplete, isRewarded);
        if (hold) hold->DestroyComponent();
    });
}

void AdvertisementMgr::ShowInterstitialAd(Completion onComplete) {
    ShowInterstitial(false, std::move(onComplete));
}

void AdvertisementMgr::ShowLightInterstitialAd(Completion onComplete) {
    ShowInterstitial(true, std::move(onComplete));
}

void AdvertisementMgr::ShowInterstitial(bool isLight, Completion onComplete) {
    if (AreAdsRemoved()) {
        Qel::LogError("UserInfoMgr.UserInfo.remove_ad == true");
        // Unlike the rewarded path without a network, this answers within the call.
        return CallIfSet(onComplete, false);
    }
    ++requestsUnderWay_;
    MaxAdvertisementMgr::Get()->ShowInterstitial(
        isLight, BeginAdvert([this, isLight, onComplete](bool wasShown) {
            --requestsUnderWay_;
            Statistics::CountInterstitial();
            const Action complete = [onComplete, wasShown] { CallIfSet(onComplete, wasShown); };
            // The short circuit keeps light interstitials out of the count, so they neither bring
            // the offer nor move it closer. When the offer is due, the caller's callback goes with
            // it and runs once it closes.
            if (!isLight && BackendHooks::Get().isAdsFreeOfferDue(++nCount))
                return BackendHooks::Get().openAdsFreeOffer(complete);
            complete();
        }));
}

// Counts the advert as showing from this call on, not from when it appears. The returned callback
// takes the count back, so it has to be handed to a request straight away and answered once.
Completion AdvertisementMgr::BeginAdvert(Completion then) {
    ++advertsShowing_;
    return Bind(this, [this, then](bool isSuccess) {
        if (isSuccess) {
            // Only a success moves the time, so a failed advert does not delay the next one.
            lastAdTime = WallClock::LocalNow();
            Qel::Log("lastAdTime : " + DateToText(lastAdTime));
        }
        --advertsShowing_;
        // The answer can arrive while the game is still paused, so the rest waits until it is
        // awake.
        CheckExcute::Subscribe(
            this, [this] { return isAwake; }, std::bind_front(then, isSuccess));
    });
}

bool AdvertisementMgr::IsInGameInterstitialAdPlay() {
    const int interval = UserInfoMgr::SrvInfo().GameInterstitialInterval;
    // The count goes up inside this log call, so removing the line would stop it. Each call counts
    // as one finished game, whatever the answer.
    Qel::LogFormat("GameEndCount{0}/GameInterstitialInterval{1}", ++GameEndCount, interval);
    // With an interval of 3 the games 1, 4 and 7 qualify. Testing for a positive interval first
    // also prevents a division by zero.
    return interval > 0 && (GameEndCount - 1) % interval == 0 &&
           SrvInfo::isActivated(EVENT_TYPE::ET_GAME_AD, true);
}

void AdvertisementMgr::OnApplicationPause(bool paused) {
    isAwake = !paused;
    // Takes the start of the pause and clears it, so one pause is answered by one return at most.
    const auto sleptAt = std::exchange(_sleepTime, std::nullopt);
    // A pause during a purchase is not recorded, so coming back from it never reaches OnReturn.
    if (paused && !BackendHooks::Get().isPurchaseInProgress()) _sleepTime = Clock::RealNow();
    if (!paused && sleptAt) OnReturn(static_cast<int>(Clock::RealNow() - *sleptAt));
}

void AdvertisementMgr::OnReturn(int secondsAway) {
    Qel::LogFormat("Back after {} seconds", secondsAway);
    const GameConfiguration& config = UserInfoMgr::SrvInfo().gameConfig;
    // The exchange stands first so that the flag is cleared even after a short absence; otherwise
    // it would excuse a later return. An absence of exactly the configured seconds still brings no
    // advert.
    if (std::exchange(isSkipAd, false) || secondsAway <= config.OnAwakeAdWaitSec) return;
    if (BackendHooks::Get().isPurchaseInProgress()) return Qel::Log("PurchaseManager.InProgress True");
    if (!SrvInfo::isActivated(EVENT_TYPE::ET_START_AD, true)) return;

    // The time since the last advert is measured when the wait ends, not now, so an advert
    // finishing in between counts. The interval is copied, as the reference to the configuration
    // ends with this method.
    CheckExcute::Subscribe(
        this, [this] { return isReturnFromAds(); },
        [this, interval = config.MinnimumAdInterval] {
            const double sinceLastAd =
                std::chrono::duration<double>(WallClock::LocalNow() - lastAdTime).count();
            Qel::LogFormat("SecFromLastAd {}", sinceLastAd);
            // Strictly longer: with an interval of 60, an advert 60 seconds ago still blocks this
            // one.
            if (sinceLastAd > interval) ShowInterstitialAd();
        });
}
