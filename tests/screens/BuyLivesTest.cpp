/*
 * Drives the popup that sells lives through its buttons and checks what the player ends up with.
 * The fixture leaves the popup open with no lives, and each test then taps, waits and reads lives
 * and coins back from the shared user record. Timing carries much of the meaning: some taps are
 * left to settle, while others are followed at once by a second input or a fixed wait to catch the
 * advert or the reward midway. The last suite repeats one race at successive frame offsets through
 * AdvertRace.
 */
#include "backend/adverts/AdvertisementMgr.h"
#include "backend/economy/CheckForFreeLives.h"
#include "backend/kit/KitSettings.h"
#include "backend/records/UserInfoMgr.h"
#include "screens/AdvertRace.h"
#include "support/GameTest.h"

using Corvalis::KitSettings;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BuyLivesTest : public GameTest {
protected:
    BuyLivesTest() {
        driver->Wait(0.2);
        driver->LoadScene("BareScreen");
        AdvertisementMgr::Get()->Init();
        // Starting from zero lets the tests tell the rewards apart by count: one life from an
        // advert, MaxLives from a refill.
        User().num_lives = 0;
        SceneObject::Create("Lives").AddComponent<CheckForFreeLives>();
        driver->Show("Popups/BuyLivesPopup");
        driver->Settle();
    }

    static UserInfo& User() { return UserInfoMgr::UserInfo(); }

    // Lets the screen come to rest after the tap. Tests that must act or look while something is
    // still under way call the driver's Tap directly.
    void Press(std::string_view control) {
        driver->Tap(control);
        driver->Settle();
    }
};

TEST_F(BuyLivesTest, ThePlaceholderAdvertPaysOnlyWhenWatchedToItsEnd) {
    driver->Tap("OnAdButtonPressed");
    // One second lands inside the advert, where the leave button is the sole control on offer.
    driver->Wait(1);
    EXPECT_THAT(ControlNames(), ElementsAre("OnLeaveAdvertPressed"));
    Press("OnLeaveAdvertPressed");
    EXPECT_THAT(OpenPopups(), ElementsAre("BuyLivesPopup", "AlertPopup"));
    EXPECT_EQ(User().num_lives, 0);

    Press("OnButtonPressed");
    driver->Tap("OnAdButtonPressed");
    driver->Wait(5);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    // The life is read after a restart, so it must have been saved and not just shown.
    driver->Restart();
    EXPECT_EQ(User().num_lives, 1);
}

TEST_F(BuyLivesTest, ARefillIsChargedOnceAfterAVisitToTheShop) {
    // One coin short of the price, so the press leads to the shop and not to a refill.
    User().num_coins = KitSettings().LivesRefillCost - 1;
    Press("OnRefillButtonPressed");
    EXPECT_THAT(OpenPopups(), ElementsAre("BuyCoinsPopup"));
    driver->Back();
    driver->Settle();
    EXPECT_THAT(OpenPopups(), ElementsAre("BuyLivesPopup"));

    // With twice the price in hand, one charge leaves exactly one price and a second would leave
    // nothing.
    User().num_coins = 2 * KitSettings().LivesRefillCost;
    driver->Tap("OnRefillButtonPressed");
    driver->Wait(1);
    driver->Restart();
    EXPECT_EQ(User().num_lives, KitSettings().MaxLives);
    EXPECT_EQ(User().num_coins, KitSettings().LivesRefillCost);
}

TEST_F(BuyLivesTest, APressThatFollowsAnotherAtOnceIsNotAnsweredToo) {
    // A button answers a moment after it is let go. By then the first press has closed the popup or sent
    // the player to its advert, and the second is dropped: neither the refill nor the advert is had on top.
    static constexpr int kCoins = 1000;
    struct Case {
        std::string_view first, second;
        int lives, coins;
    };
    const int refilled = KitSettings().MaxLives;
    for (const Case& c : {Case{"OnAdButtonPressed", "OnRefillButtonPressed", 1, kCoins},
                          Case{"OnRefillButtonPressed", "OnAdButtonPressed", refilled,
                               kCoins - KitSettings().LivesRefillCost}}) {
        SCOPED_TRACE(std::string(c.first) + " then " + std::string(c.second));
        User().num_lives = 0;
        User().num_coins = kCoins;
        if (OpenPopups().empty()) driver->Show("Popups/BuyLivesPopup");
        driver->Settle();
        // Both points are needed without a pause between the taps, and the second is looked up
        // first because the first tap may take its button away.
        const Vec2 second = *FindControl(c.second).point;
        driver->TapAt(*FindControl(c.first).point);
        driver->TapAt(second);
        driver->Wait(6);
        EXPECT_EQ(World::Get().FindComponent<PlaceholderAdvert>(), nullptr);
        EXPECT_THAT(OpenPopups(), IsEmpty());
        EXPECT_EQ(User().num_lives, c.lives);
        EXPECT_EQ(User().num_coins, c.coins);
    }
}

class BuyLivesAdvertTest : public BuyLivesTest,
                           public testing::WithParamInterface<AdvertRace::Interruption> {};

TEST_P(BuyLivesAdvertTest, TheAdvertsLifeIsHadOnce) {
    static constexpr int kCoins = 1000;
    User().num_coins = kCoins;
    // Coins are set once, outside the rounds, since no round may spend any. Lives go back to zero
    // and the popup is shown again because a paid round adds a life and closes it. Returning
    // wasRewarded ends the sweep at the first offset where the reward came before the
    // interruption.
    AdvertRace::EveryFrame([this](int frames) {
        User().num_lives = 0;
        if (OpenPopups().empty()) driver->Show("Popups/BuyLivesPopup");
        driver->Settle();
        const bool wasRewarded = AdvertRace::WatchAndInterrupt(*driver, "OnAdButtonPressed",
                                                               "OnRefillButtonPressed", frames, GetParam());
        EXPECT_EQ(User().num_lives, 1) << frames << " frames after the advert";
        EXPECT_EQ(User().num_coins, kCoins) << frames << " frames after the advert";
        EXPECT_THAT(OpenPopups(), IsEmpty()) << frames << " frames after the advert";
        return wasRewarded;
    });
}

INSTANTIATE_TEST_SUITE_P(BuyLivesAdvertTest, BuyLivesAdvertTest, AdvertRace::AllInterruptions(),
                         AdvertRace::NameOf);

}  // namespace
