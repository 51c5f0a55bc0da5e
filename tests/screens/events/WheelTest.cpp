/*
 * Spins the lobby's prize wheel and the bubble wheel offered in a lost level, and checks that the
 * prize paid is that of the wedge lying under the pointer. A spin runs from a button, for some by
 * way of an advert, through isSpining to the stop and then to the prize; after the bubble wheel
 * the level goes on instead of a reward popup coming up. Many tests press another button or the
 * back key in the gaps between those steps, where a spin could be lost, paid twice or leave the
 * screen locked.
 */
#include <set>

#include "LiveOpsTest.h"
#include "foundation/util/DateText.h"
#include "liveops/wheels/RoulettePopup.h"
#include "liveops/wheels/WheelPie.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/Controls.h"
#include "screens/AdvertRace.h"

namespace {

using testing::ElementsAre;

struct WheelTest : LiveOpsTest {
    /// Goes by what is drawn: the wedge whose prize lies nearest to the pointer.
    template <class Pie>
    static const Pie& UnderPointer() {
        const Vec2 pointer = World::Get().Find("Wheel/Pointer")->Position();
        // Only distances are compared, so the list must hold at least one wedge. The result refers
        // to a live component; callers copy its info before the wheel closes.
        return *std::ranges::min(World::Get().FindComponents<Pie>(), {}, [&](const Pie* pie) {
            return glm::distance(pie->Object().Find("Amount")->Position(), pointer);
        });
    }

    void AwaitStop() {
        const WheelPopup* wheel = BaseScreen::GetPopup<WheelPopup>();
        // Seeing the turn first keeps a wheel that has not started from passing as one that has
        // stopped.
        driver->WaitUntil([&] { return wheel->isSpining; }, "the wheel to turn", 10);
        // Back is pressed in mid-turn, which must not close the wheel.
        driver->Back();
        driver->WaitUntil([&] { return !wheel->isSpining; }, "the wheel to stop", 10);
        EXPECT_FALSE(wheel->IsClosing());
    }

    Reward Spin(const std::string& button) {
        Tap(button);
        AwaitStop();
        return UnderPointer<RoulettePie>().info.reward;
    }
};

TEST_F(WheelTest, ADrawFallsOnTheWedgeWhoseShareHoldsIt) {
    // The table has to be in place before RouletteMgr is first asked for. Its shares end at 50, 80
    // and 90: a draw of 49 falls below 50 and gets wedge 0, 50 gets wedge 1, and 90 lies past them
    // all and falls back to wedge 0.
    SetTable("RouletteInfo", R"({"info": [{"percent": 50}, {"percent": 30}, {"percent": 10}]})");
    for (const auto& [draw, wedge] : {std::pair{0, 0}, {49, 0}, {50, 1}, {79, 1}, {80, 2}, {89, 2}, {90, 0}})
        EXPECT_EQ(RouletteMgr::Get()->IndexForDraw(draw), wedge) << draw;
}

TEST_F(WheelTest, TheShippedChancesAddUp) {
    // accPercent is a running sum, so the last entry holds the total. Short of 100, some draws
    // would belong to no wedge.
    EXPECT_EQ(RouletteMgr::Get()->infos().back().accPercent, 100);
    EXPECT_EQ(BubbleRouletteInfoMgr::Get()->infos().back().accPercent, 100);
}

TEST_F(WheelTest, SpinsOpenByLevel) {
    const auto spinsAt = [](int level) {
        User().next_level = level;
        return std::pair(RoulettePopup::isCanSpin(), RoulettePopup::isCanAD_Spin());
    };
    EXPECT_EQ(spinsAt(7), std::pair(false, false));
    EXPECT_EQ(spinsAt(8), std::pair(true, true));
    // With the server's events both spins open at level 8. Without them the advert's spin opens
    // later than 9, and the free one at 20.
    UserInfoMgr::SrvInfo().events.clear();
    EXPECT_EQ(spinsAt(9), std::pair(false, false));
    EXPECT_EQ(spinsAt(19), std::pair(false, true));
    EXPECT_EQ(spinsAt(20), std::pair(true, true));
}

TEST_F(WheelTest, TheLobbyWheelPaysTheWedgeUnderItsPointer) {
    Holdings expected = Owned();
    std::set<std::string> prizes;
    EnterLobby();
    for (int round = 0; round < 3; ++round) {
        Open("OnRouletteButtonPressed", "RoulettePopup");
        for (const std::string button : {"OnSpinButtonPressed", "OnAdSpinButtonPressed"}) {
            const Reward wedge = Spin(button);
            EXPECT_THAT(Collect(), ElementsAre(wedge));
            expected = Plus(expected, {wedge});
            prizes.insert(testing::PrintToString(wedge));
        }
        EXPECT_EQ(OpenPopups(), Names{}) << "it closes when no spin is left";
        EXPECT_EQ(LockCount(), 0);

        // The advert's spin is back after 6 hours and the free one after 12, so at 6 hours and a
        // second only the first is due. The further 6 hours make both ready for the next round.
        driver->Away(6 * kHour + 1);
        EXPECT_TRUE(RoulettePopup::isCanAD_Spin());
        EXPECT_FALSE(RoulettePopup::isCanSpin());
        driver->Away(6 * kHour);
    }
    // Six spins must bring at least three prizes, or a wheel stuck on one wedge would pass too.
    EXPECT_GE(prizes.size(), 3u);
    ExpectOwnedAfterRestart(expected);
}

TEST_F(WheelTest, QuittingOverThePrizeKeepsItAndUsesUpTheSpin) {
    const Holdings before = Owned();
    EnterLobby();
    Open("OnRouletteButtonPressed", "RoulettePopup");
    const Reward wedge = Spin("OnSpinButtonPressed");
    AwaitPopup("RewardPopup");
    // The popup is still up, so the prize must already be in the record before it is collected.
    ExpectOwnedAfterRestart(Plus(before, {wedge}));
    EXPECT_FALSE(RoulettePopup::isCanSpin());

    EnterLobby();
    Open("OnRouletteButtonPressed", "RoulettePopup");
    EXPECT_THAT(Text("FreeSpin/Caption"), testing::StartsWith("11:59:"));
    // The popup stays open meanwhile: the caption has to change from the countdown by itself.
    driver->Away(12 * kHour);
    EXPECT_EQ(Text("FreeSpin/Caption"), "Spin");
}

TEST_F(WheelTest, AnAdvertLeftEarlyGivesTheButtonsBack) {
    EnterLobby();
    Open("OnRouletteButtonPressed", "RoulettePopup");
    Tap("OnAdSpinButtonPressed");
    Open("OnLeaveAdvertPressed", "AlertPopup");
    driver->Back();
    driver->Wait(kOpeningSeconds);
    EXPECT_TRUE(CanTap("OnQuitButtonPressed"));
    // The advert that was left has not used up the spin, so the same button pays now.
    const Reward wedge = Spin("OnAdSpinButtonPressed");
    EXPECT_THAT(Collect(), ElementsAre(wedge));
}

TEST_F(WheelTest, AnAdvertsSpinIsHadWhateverIsPressedBeforeItComes) {
    using namespace AdvertRace;
    // The free spin is due as well, so that pressing it is a real choice.
    for (const Interruption interruption : {Interruption::OtherButton, Interruption::BackKey}) {
        for (int frames = 0; frames <= 20; frames += 2) {
            SCOPED_TRACE(testing::Message()
                         << frames << " frames after the advert, "
                         << (interruption == Interruption::BackKey ? "back key" : "free spin"));
            // The record carries over from one pass to the next, so both spin times are reset each
            // time.
            User().lastWheelSpinTime = User().lastAD_WheelSpinTime = "";
            EnterLobby();
            Open("OnRouletteButtonPressed", "RoulettePopup");
            WatchAndInterrupt(*driver, "OnAdSpinButtonPressed", "OnSpinButtonPressed", frames, interruption);
            const WheelPopup* wheel = BaseScreen::GetPopup<WheelPopup>();
            ASSERT_TRUE(wheel && !wheel->IsClosing());
            driver->WaitUntil([&] { return !wheel->isSpining; }, "the wheel to stop", 10);
            const Reward wedge = UnderPointer<RoulettePie>().info.reward;
            EXPECT_THAT(Collect(), ElementsAre(wedge));
            EXPECT_FALSE(RoulettePopup::isCanAD_Spin());
            EXPECT_TRUE(RoulettePopup::isCanSpin());
            if (HasFailure()) return;
        }
    }
}

TEST_F(WheelTest, APressAnsweredAsTheWheelStopsGivesNoSecondSpin) {
    // In a level the screen's lock is a count that leaves the popup's buttons live, and a button answers a
    // moment after its press: a press just before the wheel stops is answered in the frame in which it stops,
    // before the prize shows. Both spins are due, so that either button could pay once more.
    using Press = void (RoulettePopup::*)();
    for (const Press press : {&RoulettePopup::OnSpinButtonPressed, &RoulettePopup::OnAdSpinButtonPressed}) {
        SCOPED_TRACE(press == &RoulettePopup::OnSpinButtonPressed ? "the free spin" : "the advert's spin");
        User().lastWheelSpinTime = User().lastAD_WheelSpinTime = "";
        const Holdings before = Owned();
        // One shot cannot clear this board, so it runs the level out of bubbles and brings up the
        // popup with the wheel's button.
        EnterLevelMap(*driver, "shots 1\nR G B Y R G B Y R G B\n B Y R G B Y R G B Y");
        Shoot(*driver, 90);
        AwaitPopup("OutOfBubblesPopup");
        Open("OnRoulettePressed", "RoulettePopup");
        RoulettePopup* wheel = BaseScreen::GetPopup<RoulettePopup>();
        Tap("OnSpinButtonPressed");
        driver->WaitUntil([&] { return wheel->isSpining; }, "the wheel to turn", 10);
        // Returns as soon as the wheel is seen to stop. The handler is then called directly, since
        // a tap takes a moment to be answered.
        driver->WaitUntil([&] { return !wheel->isSpining; }, "the wheel to stop", 10);
        ASSERT_EQ(BaseScreen::GetPopup<RewardPopup>(), nullptr) << "the prize is not out yet";
        (wheel->*press)();
        const Reward wedge = UnderPointer<RoulettePie>().info.reward;

        EXPECT_THAT(Collect(), ElementsAre(wedge));
        EXPECT_NO_THROW(driver->Settle());
        // Listed from the bottom up, the last being on top.
        EXPECT_EQ(OpenPopups(), (Names{"OutOfBubblesPopup", "RoulettePopup"}))
            << "the advert's spin is to come";
        EXPECT_FALSE(wheel->isSpining);
        EXPECT_EQ(LockCount(), 0);
        EXPECT_EQ(Owned(), Plus(before, {wedge}));
        EXPECT_FALSE(RoulettePopup::isCanSpin());
        EXPECT_TRUE(RoulettePopup::isCanAD_Spin());
    }
}

TEST_F(WheelTest, ASpinPressedAsTheWheelClosesIsRefusedAndLeavesNoLock) {
    EnterLobby();
    Open("OnRouletteButtonPressed", "RoulettePopup");
    // Looked up beforehand, because the press on the quit button may put the spin button out of
    // reach.
    const Vec2 spin = *FindControl("OnSpinButtonPressed").point;
    driver->TapAt(*FindControl("OnQuitButtonPressed").point);
    driver->TapAt(spin);
    driver->Settle();
    EXPECT_EQ(BaseScreen::GetPopup<RoulettePopup>(), nullptr);
    EXPECT_EQ(LockCount(), 0);
    EXPECT_TRUE(RoulettePopup::isCanSpin());
}

TEST_F(WheelTest, APressThatFollowsTheAdvertsAtOnceDoesNotTakeItsSpin) {
    // A button clicks a moment after it is let go, so a press just after the advert's is answered while the
    // advert is on its way. Neither the free spin nor the close button may be had in the advert's place.
    for (const std::string other : {"OnSpinButtonPressed", "OnQuitButtonPressed"}) {
        SCOPED_TRACE(other);
        User().lastWheelSpinTime = User().lastAD_WheelSpinTime = "";
        const Holdings before = Owned();
        EnterLobby();
        Open("OnRouletteButtonPressed", "RoulettePopup");
        // A Ref turns false when its popup is gone, so the check after the advert can tell a
        // destroyed wheel from an open one.
        const Ref wheel = BaseScreen::GetPopup<RoulettePopup>();
        driver->TapAt(*FindControl("OnAdSpinButtonPressed").point);
        driver->TapAt(*FindControl(other).point);
        driver->WaitUntil([] { return World::Get().FindComponent<PlaceholderAdvert>() == nullptr; },
                          "the advert's end");
        ASSERT_TRUE(wheel && !wheel->IsClosing()) << "the wheel went under the advert";
        driver->WaitUntil([&] { return wheel->isSpining; }, "the advert's spin", 10);
        driver->WaitUntil([&] { return !wheel->isSpining; }, "the wheel to stop", 10);
        const Reward wedge = UnderPointer<RoulettePie>().info.reward;
        EXPECT_THAT(Collect(), ElementsAre(wedge));
        driver->Settle();
        EXPECT_EQ(Owned(), Plus(before, {wedge}));
        EXPECT_FALSE(RoulettePopup::isCanAD_Spin());
        EXPECT_TRUE(RoulettePopup::isCanSpin());
        EXPECT_EQ(LockCount(), 0);
        if (HasFailure()) return;
    }
}

TEST_F(WheelTest, TheBackKeyAsTheWheelStopsLeavesItOpenForItsPrize) {
    // The prize comes a frame after the wheel stops; the wheel stays until it has been collected.
    User().lastWheelSpinTime = User().lastAD_WheelSpinTime = "";
    EnterLobby();
    Open("OnRouletteButtonPressed", "RoulettePopup");
    const Ref wheel = BaseScreen::GetPopup<RoulettePopup>();
    Tap("OnSpinButtonPressed");
    driver->WaitUntil([&] { return wheel->isSpining; }, "the wheel to turn", 10);
    driver->WaitUntil([&] { return !wheel->isSpining; }, "the wheel to stop", 10);
    ASSERT_EQ(BaseScreen::GetPopup<RewardPopup>(), nullptr) << "the prize is not out yet";
    driver->Back();
    const Reward wedge = UnderPointer<RoulettePie>().info.reward;
    EXPECT_THAT(Collect(), ElementsAre(wedge));
    driver->Settle();
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(wheel->IsClosing()) << "the advert's spin is still to come";
    EXPECT_EQ(LockCount(), 0);
}

TEST_F(WheelTest, TheBubbleWheelResumesTheLevelWithTheWedgeUnderItsPointer) {
    EnterLevelMap(*driver, "shots 1\nR G B Y R G B Y R G B\n B Y R G B Y R G B Y");
    Shoot(*driver, 90);
    AwaitPopup("OutOfBubblesPopup");
    Open("OnBubbleWheelPressed", "BubbleRoulettePopup");
    // Back before the turn must not close this wheel either; AwaitStop() presses it again during
    // the turn.
    driver->Back();
    AwaitStop();
    const int won = UnderPointer<BubbleRoulettePie>().info.count;

    driver->WaitUntil([] { return !Corvalis::GameLogic::Inst->GameLost; }, "the level to go on", 10);
    AwaitTurn(*driver);
    // The one shot is spent, so what is left is exactly the prize.
    EXPECT_EQ(Corvalis::PlayerBubbles::Inst->NumBubblesLeft(), won);
    EXPECT_EQ(OpenPopups(), Names{});
    EXPECT_EQ(LockCount(), 0);
}

TEST_F(WheelTest, APressThatFollowsTheBubbleWheelsAdvertAtOnceDoesNotTakeItsPlace) {
    // Buying the bubbles or giving up, answered while the wheel's advert shows, would waste the advert.
    for (const std::string other :
         {"OnBuyButtonPressed", "OnQuitButtonPressed", "OnRoulettePressed", "OnFreeCoinPressed"}) {
        SCOPED_TRACE(other);
        EnterLevelMap(*driver, "shots 1\nR G B Y R G B Y R G B\n B Y R G B Y R G B Y");
        Shoot(*driver, 90);
        AwaitPopup("OutOfBubblesPopup");
        driver->Wait(kOpeningSeconds);
        const int coins = CoinsSystem::Coins();
        // Both taps go by position with no wait asked for between them, so the second is answered
        // while the advert is on its way.
        driver->TapAt(*FindControl("OnBubbleWheelPressed").point);
        driver->TapAt(*FindControl(other).point);
        AwaitPopup("BubbleRoulettePopup");
        const Ref wheel = BaseScreen::GetPopup<WheelPopup>();
        driver->WaitUntil([&] { return wheel->isSpining; }, "the wheel to turn", 10);
        driver->WaitUntil([&] { return !wheel->isSpining; }, "the wheel to stop", 10);
        const int won = UnderPointer<BubbleRoulettePie>().info.count;
        driver->Settle();
        EXPECT_EQ(CoinsSystem::Coins(), coins);
        EXPECT_FALSE(Corvalis::GameLogic::Inst->GameLost);
        EXPECT_EQ(Corvalis::PlayerBubbles::Inst->NumBubblesLeft(), won);
        EXPECT_EQ(OpenPopups(), Names{});
        EXPECT_EQ(LockCount(), 0);
        if (HasFailure()) return;
    }
}

TEST_F(WheelTest, SettlingWaitsForTheBubbleWheelToPay) {
    EnterLevelMap(*driver, "shots 1\nR G B Y R G B Y R G B\n B Y R G B Y R G B Y");
    Shoot(*driver, 90);
    driver->Settle();
    driver->Tap("OnBubbleWheelPressed");
    // This single call has to last through the advert, the turn and the payment; returning earlier
    // would find a popup open or no bubbles left.
    driver->Settle();
    EXPECT_EQ(OpenPopups(), Names{});
    EXPECT_GT(Corvalis::PlayerBubbles::Inst->NumBubblesLeft(), 0);
}

}  // namespace
