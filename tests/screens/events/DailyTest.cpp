/*
 * Plays the daily attendance reward and the coin adverts from the player's side, and checks what
 * is paid, when it is offered again and what survives a restart. Tests set counters and timestamps
 * on the user record, arrive in the lobby, tap through popups and compare holdings. Time is moved
 * with the driver's Away, so the day limits and countdowns are crossed without real waiting.
 */
#include "LiveOpsTest.h"
#include "engine/graphics/Image.h"
#include "foundation/ui/AnimatedButton.h"
#include "foundation/util/DateText.h"
#include "liveops/daily/AttendancePopup.h"
#include "liveops/daily/DailyBonusMgr.h"
#include "liveops/daily/FreeCoinPopup.h"
#include "platform/Settings.h"
#include "playtest/Controls.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct AttendanceTest : LiveOpsTest {
    static bool IsTicked(int day) {
        // The tick counts as shown only when its image is both enabled and active, so a hidden
        // parent makes it false.
        return Find<Image>(fmt::format("Day{}/Received", day)).IsActiveAndEnabled();
    }
};

TEST_F(AttendanceTest, AWeekPaysEachDayOnceAndThenBeginsAgain) {
    Holdings expected = Owned();
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        Arrive();
        AwaitPopup("AttendancePopup");
        // Days already taken are ticked and today's is not: on day 3, cells 1 and 2 are ticked and
        // 3 to 7 are bare.
        for (int cell = 1; cell <= 7; ++cell) EXPECT_EQ(IsTicked(cell), cell < day) << cell;
        // Odd days go through one button and even days through the other, so both ways of
        // collecting are covered.
        Tap(day % 2 ? "OnClickCollect" : "OnClickBtn");

        const std::vector<Reward> paid = Collect();
        const std::vector<Reward>& promised = DailyBonusMgr::Get()->GetInfo(day)->rewards;
        // The seventh day promises a box, whose contents can't be matched to the promise item by
        // item, so the payout is checked against the box type. Other days must pay exactly what
        // was listed.
        EXPECT_TRUE(day == 7 ? IsFromBox(paid, promised.front().type) : paid == promised);
        expected = Plus(expected, paid);
        EXPECT_FALSE(AttendancePopup::isDailyReward());
        // Missing a few days costs nothing.
        driver->Away(day == 3 ? 5 * kDay : kDay + 1);
    }
    ExpectOwnedAfterRestart(expected);
    // After the seventh day the count wraps to 0, which makes day 1 the next reward.
    EXPECT_EQ(User().attendant, 0);
    EXPECT_EQ(AttendancePopup::GetDailyRewardIndex(), 1);
}

TEST_F(AttendanceTest, TheCountdownGivesWayToTheNextDayWhichIsDoubledForAVip) {
    User().attendant = 2;
    // With 23 of the 24 hours gone, the countdown has just under an hour left. Matching only
    // "59:5" allows for the few seconds spent getting to the popup.
    User().lastDailyRecvTime = DateToText(UserInfo::Now() - 23h);
    EnterLobby();
    User().subscribed_vip = true;
    Open("OnAttendantButtonPressed", "AttendancePopup");
    EXPECT_FALSE(CanTap("OnClickCollect") || CanTap("OnClickBtn"));
    EXPECT_THAT(Text("Wait/Amount"), testing::StartsWith("59:5"));

    // The popup stays open through the last hour, so the button must come alive in place without
    // reopening it.
    driver->Away(kHour);
    Tap("OnClickCollect");
    EXPECT_THAT(Collect(), ElementsAre(Reward{"Gold", 200}));
}

struct FreeCoinsTest : LiveOpsTest {
    FreeCoinsTest() {
        User().next_level = 25;
        User().attendant = 1;
        // Attendance and wheel are stamped as just used, so that the coin offer is the popup that
        // arrival brings.
        User().lastDailyRecvTime = User().lastWheelSpinTime = DateToText(UserInfo::Now());
    }
};

TEST_F(FreeCoinsTest, FiveAdvertsPayMoreEachTimeAndThenABox) {
    Holdings expected = Owned();
    Arrive();
    AwaitPopup("FreeCoinPopup");
    for (const int gold : {10, 20, 30, 40, 50}) {
        EXPECT_EQ(Text("FreeCoinPopup/Body/Amount"), fmt::format("{} G", gold));
        Tap("OnRecvRewardPressed");
        EXPECT_THAT(Collect(), ElementsAre(Reward{"Gold", gold}));
    }
    // The fifth advert pays its 50 gold first, and the box follows as a separate reward to
    // collect.
    const std::vector<Reward> box = Collect();
    EXPECT_TRUE(IsFromBox(box, "box2"));
    EXPECT_EQ(OpenPopups(), Names{});
    expected["Gold"] += FreeCoinPopup::TotalCoin();
    ExpectOwnedAfterRestart(Plus(expected, box));

    EnterLobby();
    Open("ShowRewardedAd", "FreeCoinPopup");
    // The popup can still be opened once the five adverts are used up, but its reward button is
    // dead until another day.
    EXPECT_FALSE(CanTap("OnRecvRewardPressed"));
    driver->Away(kDay);
    EXPECT_TRUE(FreeCoinPopup::isShowAdsPop());
}

TEST_F(FreeCoinsTest, TheFifthAdvertsBoxOpensInTheLobbyAfterAGameThatEndedOverItsGold) {
    User().todayFreeCoinAd = 4;
    // The stamp must be today's, or the count of 4 would be dropped as another day's and this
    // advert would not be the fifth.
    User().lastRewardADTime = DateToText(WallClock::LocalNow());
    Arrive();
    AwaitPopup("FreeCoinPopup");
    Tap("OnRecvRewardPressed");
    AwaitPopup("RewardPopup");
    // Holdings are read while the reward popup is still up, so the gold must already be credited
    // by then. The restart that follows cuts in before the box opens.
    const Holdings withGold = Owned();
    Restart();

    Arrive();
    const std::vector<Reward> box = Collect();
    EXPECT_TRUE(IsFromBox(box, "box2"));
    ExpectOwnedAfterRestart(Plus(withGold, box));
    Arrive();
    driver->Wait(3);
    EXPECT_EQ(OpenPopups(), Names{}) << "the box is not opened twice";
}

TEST_F(FreeCoinsTest, AnAdvertWatchedFromALevelPaysThoughTheCloseWasPressedAsItBegan) {
    // A button clicks a moment after its press: the close, pressed just after the advert's button, is
    // answered while the advert shows.
    const Holdings before = Owned();
    EnterLevelMap(*driver, "shots 1\nR G B Y R G B Y R G B\n B Y R G B Y R G B Y");
    Shoot(*driver, 90);
    AwaitPopup("OutOfBubblesPopup");
    Open("OnFreeCoinPressed", "FreeCoinPopup");
    // Raw taps with no settling between them put both presses in before the first is answered.
    driver->TapAt(*FindControl("OnRecvRewardPressed").point);
    driver->TapAt(*FindControl("Close").point);
    EXPECT_THAT(Collect(), ElementsAre(Reward{"Gold", 10}));
    driver->Settle();
    EXPECT_EQ(User().todayFreeCoinAd, 1);
    EXPECT_EQ(Owned(), Plus(before, {Reward{"Gold", 10}}));
    // The late close must leave the popup standing, and no lock may remain after the advert.
    EXPECT_EQ(OpenPopups(), (Names{"OutOfBubblesPopup", "FreeCoinPopup"}));
    EXPECT_EQ(LockCount(), 0);
}

TEST_F(FreeCoinsTest, TheSameDayOfAnotherMonthIsANewDay) {
    for (const auto& [firstAdvert, count] : {std::pair{"2026-03-02 00:00:00", 5},
                                             {"2026-03-01 23:59:59", 0},
                                             {"2026-02-02 12:00:00", 0},
                                             {"2025-03-02 12:00:00", 0},
                                             {"soon", 0}}) {
        User().todayFreeCoinAd = 5;
        User().lastRewardADTime = firstAdvert;
        // This call also resets the stored count when the stamp is from another day, so it has to
        // come before the count is read. A stamp one second before midnight turns 5 into 0, as
        // does text that is no date.
        EXPECT_EQ(FreeCoinPopup::isShowAdsPop(), count == 0) << firstAdvert;
        EXPECT_EQ(User().todayFreeCoinAd, count) << firstAdvert;
    }
}

TEST_F(FreeCoinsTest, TheToggleRestsTheOfferFor25Hours) {
    Arrive();
    AwaitPopup("FreeCoinPopup");
    Tap("Snooze");
    Tap("Close");
    driver->Wait(0.6);
    Open("ShowRewardedAd", "FreeCoinPopup");
    EXPECT_FALSE(CanTap("Snooze"));
    EXPECT_FALSE(Find<AnimatedButton>("FreeCoinPopup/Watch").Interactable);

    Restart();
    // A minute short of 25 hours the offer still rests, although a new day has begun, and the last
    // minute brings it back. Restarting first shows that the rest is stored.
    driver->Away(25 * kHour - 60);
    EXPECT_FALSE(FreeCoinPopup::isShowAdsPop());
    driver->Away(60);
    EXPECT_TRUE(FreeCoinPopup::isShowAdsPop());
}

TEST_F(FreeCoinsTest, NeitherBeingOfflineNorLeavingAnAdvertEarlyPays) {
    Arrive();
    AwaitPopup("FreeCoinPopup");
    Settings::Set("offline", "true");
    Open("OnRecvRewardPressed", "AlertPopup");
    EXPECT_THAT(OpenPopups(), ElementsAre("FreeCoinPopup", "AlertPopup"));

    driver->Back();
    Settings::Set("offline", "false");
    Tap("OnRecvRewardPressed");
    Open("OnLeaveAdvertPressed", "AlertPopup");
    // Leaving early closes the offer beneath the alert, whereas being offline keeps it open.
    // Neither uses up one of the day's adverts.
    EXPECT_THAT(OpenPopups(), ElementsAre("AlertPopup"));
    EXPECT_EQ(User().todayFreeCoinAd, 0);
}

}  // namespace
