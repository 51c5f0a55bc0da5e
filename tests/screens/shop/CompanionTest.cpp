/*
 * Plays the companion offer in a live lobby: the button that opens its popup, the advert that
 * counts toward a daily limit, and the toast that reports a result. ToastText reads whichever
 * toast is the current instance, so it may only be called while one is showing.
 */
#include "backend/companion/TolvaneEncMgr.h"
#include "foundation/ui/AnimatedButton.h"
#include "liveops/companion/TolvaneButton.h"
#include "liveops/companion/TolvanePopup.h"
#include "liveops/companion/TolvaneToastPopup.h"
#include "screens/shop/ShopTest.h"

namespace {

using CompanionTest = ShopTest;

std::string ToastText() {
    return TolvaneToastPopup::Inst->Object().Find("Message")->GetComponent<Label>()->Text();
}

TEST_F(CompanionTest, IsHiddenAndUnlinked) {
    TolvaneButton* button = World::Get().FindComponent<TolvaneButton>(true);
    EXPECT_FALSE(button->Object().IsActiveInScene());

    button->OnClickBtn();
    driver->Settle();
    EXPECT_EQ(Says("Number"), "유저 SN : ???");
    EXPECT_EQ(Says("Advert/Caption"), "무료 2 Vyq 포인트 얻기 [0/5]");
    EXPECT_FALSE(Find<AnimatedButton>("TolvanePopup/Advert").Interactable);
    driver->Tap("OnClickGoTolvane");
    EXPECT_EQ(ToastText(), "로그인이 되어 있지 않습니다.");
}

// The input lock must still be held 1.5 seconds into the wait and be gone by 4.5. The count
// survives a restart and falls to 0 a day later.
TEST_F(CompanionTest, AnAdvertCountsForItsDayThoughNoPointsCome) {
    Show("TolvanePopup");
    BaseScreen::GetPopup<TolvanePopup>()->GetReward();
    driver->Wait(1.5);
    EXPECT_GT(LockCount(), 0);
    driver->Wait(3);
    EXPECT_EQ(LockCount(), 0);
    Restart();
    EXPECT_EQ(Record().TolvaneAD_Count(), 1);
    Clock::Skip(24 * 3600);
    EXPECT_EQ(Record().TolvaneAD_Count(), 0);
}

TEST_F(CompanionTest, ASecondToastCompletesTheFirstAndTakesItsPlace) {
    std::string story;
    // Its callback reads the toast while it completes, so "one" in the story proves that it ran
    // before the text was replaced.
    TolvaneEncMgr::Get()->ShowRewardToast("one", [&] { story += ToastText(); });
    TolvaneEncMgr::Get()->ShowRewardToast("two", [&] { story += ", done"; });
    EXPECT_EQ(World::Get().FindComponents<TolvaneToastPopup>().size(), 1u);
    EXPECT_EQ(ToastText(), "two");
    driver->Wait(3);
    EXPECT_EQ(story, "one, done");
    EXPECT_FALSE(TolvaneToastPopup::Inst);
}

}  // namespace
