/*
 * Tests the advert manager against a scripted network that shows nothing and only records what it
 * is asked to do. The fixture puts the network in place before the manager starts, and each test
 * then raises the events a real advert would send. Watch follows one request to its answer, and
 * ReturnAfter plays a trip to the background. Time passes only as the tests step it, so intervals
 * and retries can be checked to the second.
 */
#include <memory>
#include <vector>

#include "backend/BackendHooks.h"
#include "backend/adverts/AdvertisementMgr.h"
#include "backend/adverts/MaxAdvertisementMgr.h"
#include "backend/records/UserInfoMgr.h"
#include "platform/Settings.h"
#include "platform/services/NoAdverts.h"
#include "platform/services/Services.h"
#include "support/NetworkTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Type = AdvertEvent::Type;

namespace {

/// The test decides how each advert ends.
struct ScriptedNetwork final : NoAdverts {
    // The answer comes in the next frame and not within the call, and it depends on hasFill at the
    // moment of loading. Only interstitials are timed, in whole seconds with the fraction cut off.
    void Load(const AdvertUnit& unit) override {
        if (unit.kind == AdvertKind::Interstitial) loadTimes.push_back(static_cast<int>(Clock::RealNow()));
        RaiseNextFrame({unit, hasFill ? Type::Loaded : Type::LoadFailed});
    }
    // Follows hasFill directly, so clearing it also takes away adverts that were loaded before.
    bool IsReady(const AdvertUnit&) const override { return hasFill; }
    void Show(const AdvertUnit& unit) override { shown.push_back(unit.kind); }
    void MoveMRec(Vec2 corner) override { mrecCorner = corner; }
    // The event is sent for the advert shown last, so something must have been shown since the
    // list was last cleared.
    void Raise(Type type) { events.Invoke({{shown.back(), ""}, type}); }

    bool hasFill = true;
    std::vector<int> loadTimes;
    std::vector<AdvertKind> shown;
    Vec2 mrecCorner{-1};
};

class AdvertsTest : public NetworkTest {
protected:
    AdvertsTest() {
        auto scripted = std::make_unique<ScriptedNetwork>();
        // The services own the network from the next line on; this plain pointer lets the tests
        // keep steering it.
        network = scripted.get();
        Services::Get().adverts = std::move(scripted);
        BackendHooks::Get().showAlert = [this](const std::string& term) { alerts.push_back(term); };
        UserInfoMgr::load();
        Adverts().Init();
        // Loads requested by Init are answered a frame later, so the tests begin with adverts
        // ready.
        StepFrames(3);
        UserInfoMgr::UserInfo().next_level = 50;
    }

    static AdvertisementMgr& Adverts() { return *AdvertisementMgr::Get(); }

    // Starts the request, raises the events in order and gives back what the completion was told.
    // With no events the manager has to answer by itself.
    bool Watch(void (AdvertisementMgr::*show)(Completion), const std::vector<Type>& events) {
        return Await([&](Completion done) {
            (Adverts().*show)(done);
            for (const Type event : events) network->Raise(event);
        });
    }

    /// Whether the return brought an interstitial.
    bool ReturnAfter(double seconds) {
        // Cleared first, so that whatever is in the list afterwards came from this return.
        network->shown.clear();
        engine->Pause();
        engine->Resume(seconds);
        StepFrames();
        // Ends the advert, or the manager would still be showing it at the next call. Raising the
        // event does not empty the list, so the result below still holds.
        if (!network->shown.empty()) network->Raise(Type::Hidden);
        return !network->shown.empty();
    }

    ScriptedNetwork* network;
    std::vector<std::string> alerts;
};

TEST_F(AdvertsTest, ARewardedAdvertAlwaysCompletesAndExplainsAFailure) {
    constexpr auto kShow = &AdvertisementMgr::ShowRewardAd;
    // The second Hidden is a duplicate and must not disturb the finished request or bring an
    // alert.
    EXPECT_TRUE(Watch(kShow, {Type::RewardEarned, Type::Hidden, Type::Hidden}));
    EXPECT_THAT(alerts, IsEmpty());
    EXPECT_FALSE(Watch(kShow, {Type::Hidden}));
    EXPECT_FALSE(Watch(kShow, {Type::DisplayFailed}));
    network->hasFill = false;
    EXPECT_FALSE(Watch(kShow, {}));
    Settings::Set("offline", "true");
    EXPECT_FALSE(Watch(kShow, {}));
    // One alert for each failure in turn: closed without the reward, failed to display, nothing
    // loaded, and offline. Only the last has its own text.
    EXPECT_THAT(alerts, ElementsAre("ad load fail", "ad load fail", "ad load fail", "check network"));
    EXPECT_FALSE(Adverts().IsBusy());
}

TEST_F(AdvertsTest, ASecondRequestDoesNotSwallowTheFirstOnesAnswer) {
    for (const auto show : {&AdvertisementMgr::ShowRewardAd, &AdvertisementMgr::ShowInterstitialAd}) {
        EXPECT_TRUE(Await([&](Completion first) {
            (Adverts().*show)(first);
            // A load that finishes while the advert is showing must not end or restart the
            // request.
            network->Raise(Type::Loaded);
            // The second request is refused at once with its own answer, and the events raised
            // after it must still reach the first.
            EXPECT_FALSE(Watch(show, {}));
            network->Raise(Type::RewardEarned);
            network->Raise(Type::Hidden);
        }));
    }
}

TEST_F(AdvertsTest, ARefusedRequestDoesNotLetAReturnAdvertCoverTheOneShowing) {
    EXPECT_TRUE(Await([&](Completion first) {
        Adverts().ShowRewardAd(first);
        EXPECT_FALSE(Watch(&AdvertisementMgr::ShowRewardAd, {}));
        engine->Pause();
        // A minute away would normally bring an interstitial, so only the advert already showing
        // can hold it back.
        engine->Resume(60);
        StepFrames(3);
        ASSERT_THAT(network->shown, ElementsAre(AdvertKind::Rewarded)) << "an interstitial over it";
        network->Raise(Type::RewardEarned);
        network->Raise(Type::Hidden);
    }));
    // Leaves time for an interstitial that was merely postponed to show up.
    StepSeconds(1);
    EXPECT_THAT(network->shown, ElementsAre(AdvertKind::Rewarded)) << "nor one just after it";
}

TEST_F(AdvertsTest, AdRemovalLeavesOnlyRewardedAdverts) {
    UserInfoMgr::UserInfo().subscribed_vip = true;
    Adverts().ActiveBanner(true);
    Adverts().ActiveMRec(true);
    EXPECT_FALSE(Watch(&AdvertisementMgr::ShowInterstitialAd, {}));
    EXPECT_FALSE(Watch(&AdvertisementMgr::ShowLightInterstitialAd, {}));
    EXPECT_TRUE(Watch(&AdvertisementMgr::ShowRewardAd, {Type::RewardEarned, Type::Hidden}));
    // Banner and rectangle were asked for before the rewarded advert, so they would stand first in
    // this list had they been shown.
    EXPECT_THAT(network->shown, ElementsAre(AdvertKind::Rewarded));
}

TEST_F(AdvertsTest, InterstitialsKeepTheirCadenceAndTheThirdWaitsForTheOffer) {
    UserInfoMgr::SrvInfo().GameInterstitialInterval = 3;
    // With an interval of 3 the first call is due and then every third one; an interval of 0 turns
    // them off.
    for (const bool isDue : {true, false, false, true, false, false})
        EXPECT_EQ(Adverts().IsInGameInterstitialAdPlay(), isDue);
    UserInfoMgr::SrvInfo().GameInterstitialInterval = 0;
    EXPECT_FALSE(Adverts().IsInGameInterstitialAdPlay());

    Action closeOffer;
    BackendHooks::Get().isAdsFreeOfferDue = [](int count) { return count % 3 == 0; };
    BackendHooks::Get().openAdsFreeOffer = [&](Action onClosed) { closeOffer = onClosed; };
    int completed = 0;
    // Without fill each request finishes by itself, so no event needs raising.
    network->hasFill = false;
    Adverts().ShowLightInterstitialAd([&](bool) { ++completed; });
    for (int attempt = 0; attempt < 3; ++attempt) Adverts().ShowInterstitialAd([&](bool) { ++completed; });
    StepSeconds(1);
    // One light request and three full ones make four. The one held back by the offer is answered
    // only when closeOffer runs.
    EXPECT_EQ(completed, 3);
    closeOffer();
    EXPECT_EQ(completed, 4);
}

TEST_F(AdvertsTest, AReturnShowsAnInterstitialOnlyWhenItIsDue) {
    // The shortest absence that counts lies between 5.9 and 6.1 seconds.
    EXPECT_FALSE(ReturnAfter(5.9));
    EXPECT_TRUE(ReturnAfter(6.1));
    EXPECT_FALSE(ReturnAfter(20)) << "too soon after the last";

    // ReturnAfter has just emptied the list, so the banner must be shown again for the click to
    // have an advert to belong to. The click excuses one return; the one after it brings an
    // interstitial again.
    Adverts().ActiveBanner(true);
    network->Raise(Type::Clicked);
    EXPECT_FALSE(ReturnAfter(60));
    EXPECT_TRUE(ReturnAfter(60));

    // True only while the game is paused, so the purchase has to be noticed before the game is
    // running again.
    BackendHooks::Get().isPurchaseInProgress = Application::IsPaused;
    EXPECT_FALSE(ReturnAfter(60)) << "the store took the game to the background";
}

TEST_F(AdvertsTest, FailedLoadsBackOffUntilOneSucceeds) {
    network->hasFill = false;
    network->loadTimes.clear();
    MaxAdvertisementMgr::Get()->LoadInterstitial();
    StepSeconds(195);
    // The waits are 2, 4, 8, 16, 32 and 64 seconds, and then stay at 64.
    EXPECT_THAT(network->loadTimes, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));

    network->hasFill = true;
    // The next retry falls at 190 + 64 = 254, before this step ends at 260, and succeeds. The
    // failure at 260 is therefore retried after 2 seconds again.
    StepSeconds(65);
    network->hasFill = false;
    network->loadTimes.clear();
    MaxAdvertisementMgr::Get()->LoadInterstitial();
    StepSeconds(3);
    EXPECT_THAT(network->loadTimes, ElementsAre(260, 262));
}

TEST_F(AdvertsTest, TheRectangleIsPlacedInScreenPixels) {
    MaxAdvertisementMgr::Get()->SetMrecPos(0, 0);
    MaxAdvertisementMgr::Get()->SetMrecPos(1, 1);
    // The network keeps only the last corner, so this is the place for 1, 1.
    EXPECT_EQ(network->mrecCorner, Vec2(390, 835));
}

}  // namespace
