/*
 * Plays the offers that give a reward for watching an advert, cuts each one short a given number
 * of frames in, and checks that the reward comes exactly once, with no coins spent and no popup
 * left. Each test hands EveryFrame a round that brings the offer up again, goes through
 * WatchAndInterrupt and returns what it reported. The suite's parameter is the kind of
 * interruption, so the same tests run for every value that AllInterruptions() gives.
 */
#include "backend/economy/CoinsSystem.h"
#include "backend/kit/KitSettings.h"
#include "ingame/boosters/BoosterKinds.h"
#include "ingame/boosters/InGameBoostersWidget.h"
#include "screens/AdvertRace.h"
#include "screens/level/LevelScreenTest.h"

using namespace Corvalis;
using namespace AdvertRace;
using enum PurchasableBoosterBubbleType;
using testing::IsEmpty;

namespace {

constexpr int kCoins = 1000;

class AdvertRewardTest : public LevelScreenTest, public testing::WithParamInterface<Interruption> {
protected:
    // The level is settled after the interruption, so that callers read shots, coins and popups at
    // rest. The inner call is qualified because this member hides the function of the same name.
    bool WatchAndInterrupt(std::string_view advertButton, int frames) {
        const bool wasRewarded =
            AdvertRace::WatchAndInterrupt(*driver, advertButton, "OnBuyButtonPressed", frames, GetParam());
        driver->Settle();
        return wasRewarded;
    }
    static int ExtraShots() { return UserInfoMgr::SrvInfo().gameConfig.NumExtraBubbles; }
};

TEST_P(AdvertRewardTest, MoreShotsAreHadOnce) {
    Enter(kDeepBoard, "shots 10");
    Record().num_coins = kCoins;
    EveryFrame([this](int frames) {
        // Read anew in each round: the level is not restarted here, so the shots won in earlier
        // rounds add up.
        const int shots = Launcher().NumBubblesLeft();
        driver->Tap("MoreBubble");
        driver->Wait(0.6);
        const bool wasRewarded = WatchAndInterrupt("OnAdButtonPressed", frames);
        EXPECT_EQ(Launcher().NumBubblesLeft(), shots + ExtraShots()) << frames << " frames after the advert";
        EXPECT_EQ(CoinsSystem::Coins(), kCoins) << frames << " frames after the advert";
        EXPECT_THAT(OpenPopups(), IsEmpty()) << frames << " frames after the advert";
        return wasRewarded;
    });
}

TEST_P(AdvertRewardTest, TheUndosPackIsHadOnce) {
    Enter(kStalk);
    Record().num_coins = kCoins;
    PlayShot();
    EveryFrame([this](int frames) {
        // The pack from the round before would let the tap spend an undo instead of opening the
        // shop.
        OwnedBoosters(Undo) = 0;
        InGameBoostersWidget::Inst->RefreshAmounts();
        driver->Tap("Undo");
        driver->Wait(0.6);
        const bool wasRewarded = WatchAndInterrupt("OnAdRewardButtonPressed", frames);
        EXPECT_EQ(OwnedBoosters(Undo), KitSettings().UndoBoosterAmount)
            << frames << " frames after the advert";
        EXPECT_EQ(CoinsSystem::Coins(), kCoins) << frames << " frames after the advert";
        EXPECT_THAT(OpenPopups(), IsEmpty()) << frames << " frames after the advert";
        return wasRewarded;
    });
}

TEST_P(AdvertRewardTest, TheFreeContinueIsHadOnce) {
    Enter(kDeepBoard, "shots 1");
    Record().num_coins = kCoins;
    EveryFrame([this](int frames) {
        // The level has one shot. Each round spends it afresh to bring up the popup, so what is
        // left afterwards is the reward alone.
        Restart();
        PlayShot();
        EXPECT_THAT(OpenPopups(), testing::ElementsAre("OutOfBubblesPopup"));
        const bool wasRewarded = WatchAndInterrupt("OnAdButtonPressed", frames);
        EXPECT_EQ(Launcher().NumBubblesLeft(), ExtraShots()) << frames << " frames after the advert";
        EXPECT_EQ(CoinsSystem::Coins(), kCoins) << frames << " frames after the advert";
        EXPECT_THAT(OpenPopups(), IsEmpty()) << frames << " frames after the advert";
        return wasRewarded;
    });
}

INSTANTIATE_TEST_SUITE_P(AdvertRewardTest, AdvertRewardTest, AllInterruptions(), NameOf);

}  // namespace
