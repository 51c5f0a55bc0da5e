/*
 * Turns the network's single stream of events into one answer for each full-screen request.
 * Starting subscribes to the events and then loads every kind. A show parks its completion beside
 * the state SHOWING, and a Hidden or DisplayFailed event ends it: the answer goes out and the next
 * load begins. Failed loads come back through a delayed retry. The banner and the rectangle keep
 * no state here; their calls go straight to the network once it has started.
 */
#include "backend/adverts/MaxAdvertisementMgr.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "backend/adverts/AdvertisementMgr.h"
#include "engine/core/EnumNames.h"
#include "engine/graphics/Display.h"
#include "foundation/events/QelEventManager.h"
#include "platform/Settings.h"
#include "platform/services/Services.h"

namespace {

using Type = AdvertEvent::Type;

/// Failed loads are tried again after 2, 4, 8... seconds, doubling this many times.
constexpr int kMostDoublings = 6;

// Dereferences the service unchecked, so an advert network has to be installed before anything
// here runs.
AdvertNetwork& Network() {
    return *Services::Get().adverts;
}

// The kind's number is the index into the table, so the names must stay in the order of
// AdvertKind, and a new kind needs its entry here or the read runs past the end.
AdvertUnit Unit(AdvertKind kind) {
    constexpr const char* kSettings[] = {"advert_unit_banner", "advert_unit_interstitial",
                                         "advert_unit_interstitial_light", "advert_unit_mrec",
                                         "advert_unit_rewarded"};
    return {kind, Settings::Get(kSettings[static_cast<int>(kind)])};
}

AdvertKind InterstitialKind(bool isLight) {
    return isLight ? AdvertKind::LightInterstitial : AdvertKind::Interstitial;
}

// Splits the setting at white space, so "a b" gives two devices, however many spaces lie between
// them.
std::vector<std::string> TestDevices() {
    std::istringstream words(Settings::Get("advert_test_devices"));
    return {std::istream_iterator<std::string>(words), {}};
}

// The attempt is the number of the retry that this failure leads to, and only the rewarded branch
// logs it.
void LogLoadFailure(const AdvertEvent& event, int attempt) {
    if (event.unit.kind != AdvertKind::Rewarded)
        return Qel::LogErrorFormat("MaxAdvertisementMgr OnInterstitialFailedEvent code : {}",
                                   event.errorCode);
    Qel::LogErrorFormat("MaxAdvertisementMgr OnRewardedAdFailedEvent {}", attempt);
    Qel::LogErrorFormat("Code : {}", event.errorCode);
}

void LogDisplayFailure(const AdvertEvent& event) {
    Qel::LogErrorFormat("MaxAdvertisementMgr {}{}",
                        event.unit.kind == AdvertKind::Rewarded ? "OnRewardedAdFailedToDisplayEvent code = "
                                                                : "InterstitialFailedToDisplayEvent code : ",
                        event.errorCode);
}

}  // namespace

// A second call starts the network again, but the check keeps OnStarted from subscribing twice,
// which would handle each event two times. The caller's action runs in either case.
void MaxAdvertisementMgr::InitSDK(Action onComplete) {
    Qel::LogError("MaxAdvertisementMgr InitSDK");
    Network().Start(Settings::Get("advert_key"), Bind(this, [this, onComplete] {
                        if (!isInitialized) OnStarted();
                        CallIfSet(onComplete);
                    }));
}

void MaxAdvertisementMgr::OnStarted() {
    Network().SetVerbose(Qel::isLog());
    Qel::LogError("MaxAdvertisementMgr initialized");
    // The subscription comes before the first loads, so that no Loaded or LoadFailed event can be
    // missed, even one raised inside Load.
    Network().events.Add(this, [this](const AdvertEvent& event) { OnEvent(event); });
    LoadInterstitial();
    LoadRewardedAd();
    Network().Load(Unit(AdvertKind::Banner));
    InitializeMRecAds();
    Network().SetTestDevices(TestDevices());
    // Set last: until the whole start is done, CheckInitialized refuses every show and hide.
    isInitialized = true;
}

bool MaxAdvertisementMgr::CheckInitialized() const {
    if (!isInitialized) Qel::LogError("MaxAdvertisementMgr !isInitialized");
    return isInitialized;
}

void MaxAdvertisementMgr::ShowBanner() {
    if (CheckInitialized()) Network().Show(Unit(AdvertKind::Banner));
}

void MaxAdvertisementMgr::HideBanner() {
    if (CheckInitialized()) Network().Hide(Unit(AdvertKind::Banner));
}

void MaxAdvertisementMgr::InitializeMRecAds() {
    Network().Load(Unit(AdvertKind::MRec));
}

void MaxAdvertisementMgr::ShowMRec() {
    if (!CheckInitialized()) return;
    Qel::Log("MaxAdvertisementMgr ShowMRec");
    Network().Show(Unit(AdvertKind::MRec));
}

void MaxAdvertisementMgr::HideMRec() {
    if (!CheckInitialized()) return;
    Qel::Log("MaxAdvertisementMgr HideMRec");
    Network().Hide(Unit(AdvertKind::MRec));
}

void MaxAdvertisementMgr::SetMrecPos(float x, float y) {
    // Compares by distance, since floats that went through a calculation may miss (1, 1) by a
    // little.
    constexpr float kTolerance = 1e-5f;
    if (glm::distance(Vec2{x, y}, Vec2{1}) < kTolerance) return;
    // Maps the range to the corner's free travel, which is the screen less the advert. On a 1080 x
    // 1920 screen that is 780 x 1670, so (0, 0) puts the corner at (390, 835), and (0.5, 0.5) at
    // (780, 1670), where the advert touches the right and bottom edges.
    Network().MoveMRec((Vec2{x, y} + 0.5f) * (Display::Size() - kMRecSize));
}

void MaxAdvertisementMgr::LogMrecPos() const {
    const Rect layout = Network().MRecLayout();
    Qel::LogFormat("MREC at {}, {}: {} x {}", layout.x, layout.y, layout.width, layout.height);
}

// Asks for both units, whichever was shown or failed, because they share one state and one retry.
// An advert on screen keeps its SHOWING through SetLoadState.
void MaxAdvertisementMgr::LoadInterstitial() {
    interstitials_.SetLoadState(MAD_STATE::LOADING);
    Qel::Log("MaxAdvertisementMgr LoadInterstitial");
    Network().Load(Unit(AdvertKind::Interstitial));
    Network().Load(Unit(AdvertKind::LightInterstitial));
}

// Asks the network about the unit itself. The shared state cannot tell: LOADED may have come from
// the other unit, and a LOAD_FAILED of one does not bar the other.
bool MaxAdvertisementMgr::IsCanShowInterstitial(bool isLight) const {
    return interstitials_.state != MAD_STATE::SHOWING && Network().IsReady(Unit(InterstitialKind(isLight)));
}

// A refusal answers false before this returns, so callers must be ready for their completion to
// run inside the call.
void MaxAdvertisementMgr::ShowInterstitial(bool isLight, Completion onComplete) {
    Qel::LogFormat("Interstitial_state {}", EnumName(interstitials_.state));
    if (!CheckInitialized()) return CallIfSet(onComplete, false);
    if (!IsCanShowInterstitial(isLight)) {
        Qel::LogError("MaxAdvertisementMgr IsCanShowInterstitial");
        return CallIfSet(onComplete, false);
    }
    Qel::Log("MaxAdvertisementMgr ShowInterstitial ");
    Show(interstitials_, InterstitialKind(isLight), std::move(onComplete));
}

void MaxAdvertisementMgr::LoadRewardedAd() {
    rewarded_.SetLoadState(MAD_STATE::LOADING);
    Qel::Log("MaxAdvertisementMgr LoadRewardedAd");
    Network().Load(Unit(AdvertKind::Rewarded));
}

void MaxAdvertisementMgr::ShowReward(Completion onComplete) {
    Qel::LogFormat("reward_state {}", EnumName(rewarded_.state));
    // While an advert shows, the slot holds its completion; a second request is refused so that
    // the first keeps its answer.
    if (!CheckInitialized() || rewarded_.state == MAD_STATE::SHOWING ||
        !Network().IsReady(Unit(AdvertKind::Rewarded))) {
        return CallIfSet(onComplete, false);
    }
    // Forgets the reward of the advert before, or leaving this one early would still count as
    // earned.
    isRewarded = false;
    Show(rewarded_, AdvertKind::Rewarded, std::move(onComplete));
}

// The state must not be SHOWING on entry, or a waiting completion is overwritten and never
// answered. Both fields are set before the network is called, so that an event raised during that
// call finds them.
void MaxAdvertisementMgr::Show(FullScreenAdverts& adverts, AdvertKind kind, Completion onComplete) {
    adverts.state = MAD_STATE::SHOWING;
    adverts.onComplete = std::move(onComplete);
    Network().Show(Unit(kind));
}

void MaxAdvertisementMgr::OnEvent(const AdvertEvent& event) {
    Qel::LogFormat("MaxAdvertisementMgr {} {} {}", EnumName(event.unit.kind), EnumName(event.type),
                   event.unit.id);
    switch (event.unit.kind) {
        case AdvertKind::Interstitial:
        case AdvertKind::LightInterstitial: return OnFullScreenEvent(interstitials_, event);
        case AdvertKind::Rewarded: return OnFullScreenEvent(rewarded_, event);
        // Rectangle events are logged and dropped, so a failed load of it starts no retry here.
        case AdvertKind::MRec: return;
        case AdvertKind::Banner:
            if (event.type != Type::Clicked) return;
            Qel::Log("OnBannerAdClickedEvent!!");
            // Following the banner may take the player out of the game; the flag is set before
            // listeners hear of the click, so they already see it.
            AdvertisementMgr::isSkipAd = true;
            return QelEventManager::dispatchEvent(EventId::kOnBannerAdClickedEvent);
    }
}

void MaxAdvertisementMgr::OnFullScreenEvent(FullScreenAdverts& adverts, const AdvertEvent& event) {
    const bool isRewardedUnit = event.unit.kind == AdvertKind::Rewarded;
    switch (event.type) {
        case Type::Loaded:
            adverts.SetLoadState(MAD_STATE::LOADED);
            // The next failure starts again from the shortest wait.
            adverts.retryAttempt = 0;
            return;
        case Type::LoadFailed:
            LogLoadFailure(event, adverts.retryAttempt + 1);
            adverts.SetLoadState(MAD_STATE::LOAD_FAILED);
            // One retry loads both interstitial units. With one for each failure they would double every
            // round.
            if (!adverts.retry.IsRunning())
                adverts.retry = StartRoutine(LoadLater(adverts.load, ++adverts.retryAttempt));
            return;
        case Type::DisplayFailed: LogDisplayFailure(event); return EndShow(adverts, false);
        // Only noted here; the caller hears at Hidden. The network must therefore raise this event
        // before Hidden for the reward to count.
        case Type::RewardEarned: isRewarded = true; return;
        case Type::Hidden:
            if (isRewardedUnit)
                Qel::LogFormat("MaxAdvertisementMgr OnRewardedAdDismissedEvent {}", isRewarded);
            // An interstitial succeeds by being closed, a rewarded advert only if its reward was
            // earned. The completion has run by the time listeners get the event below.
            EndShow(adverts, !isRewardedUnit || isRewarded);
            return QelEventManager::dispatchEvent(isRewardedUnit ? EventId::kOnRewardedAdDismissedEvent
                                                                 : EventId::kOnInterstitialDismissedEvent,
                                                  ZEvent(event.unit.id));
        default: return;
    }
}

// Frees the slot before answering, so that the completion may itself request another advert. The
// exchange empties the stored completion first: it cannot run twice, and one stored by such a new
// request is not lost. The state is assigned directly, because SetLoadState would leave SHOWING in
// place.
void MaxAdvertisementMgr::EndShow(FullScreenAdverts& adverts, bool isSuccess) {
    adverts.state = MAD_STATE::NOT_READY;
    CallIfSet(std::exchange(adverts.onComplete, {}), isSuccess);
    (this->*adverts.load)();
}

// Attempt 1 waits 2 seconds, attempt 3 waits 8, and from attempt 6 on the wait stays at 64. The
// cap also keeps the shift within an int, as the count itself goes on growing.
Routine MaxAdvertisementMgr::LoadLater(void (MaxAdvertisementMgr::*load)(), int attempt) {
    co_await RealSeconds(static_cast<float>(1 << std::min(attempt, kMostDoublings)));
    (this->*load)();
}
