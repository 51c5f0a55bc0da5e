/*
 * Drives a bare screen through its popups, input locks and scene changes, and checks what the
 * player and the advert hooks would notice. Popups are opened by path through the screen, and the
 * tests read the result from CurrentPopups, the children of Root and the popup events. Opening can
 * take frames, so the tests step the engine between asking and checking. The advert tests put
 * lambdas into the shared ScreenHooks, which the screen calls as popups cover and uncover each
 * other.
 */
#include "engine/input/Input.h"
#include "foundation/BareScreenTest.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/ScreenHooks.h"
#include "foundation/screens/ScreenTransition.h"
#include "foundation/screens/Transition.h"

namespace {

struct ResultPopup : Popup {
    // Together these two answers make a popup that wants the rectangle advert and keeps the banner
    // off while it is on top.
    bool CarriesMRec() const override { return true; }
    bool ShowsBanner() const override { return false; }
};
REGISTER_COMPONENT(ResultPopup);

struct ScreenTest : BareScreenTest {
    // The callback is the only way to get the popup, so when the open fails it never runs and the
    // returned Ref stays empty. The two frames let the asynchronous open finish before the Ref is
    // read.
    template <class T = Popup>
    Ref<T> Open(const char* path = "Foundation/BarePopup") {
        Ref<T> opened;
        screen->OpenPopup<T>(path, [&](T* popup) { opened = popup; });
        StepFrames(2);
        return opened;
    }
    void PressBack() {
        Input::ReportBack();
        StepFrames();
    }
};

TEST_F(ScreenTest, AnAsynchronousOpenCountsAtOnceAndCallsBackBeforeThePush) {
    std::vector<bool> wasOnTop;
    // Records the order of callback and push: false means that the callback ran while the popup
    // was not yet on top.
    const auto note = [&](Popup* popup) { wasOnTop.push_back(screen->GetTop() == popup); };
    screen->OpenPopup<Popup>("Foundation/BarePopup", note);
    // No frame has passed yet, so the pending open itself must already count as an open popup.
    EXPECT_TRUE(BaseScreen::isHasOpenedPopup());
    StepFrames();
    // With false the open finishes inside the call: its note is there without another frame, and
    // it finds the popup already on top.
    screen->OpenPopup<Popup>("Foundation/BarePopup", note, false);
    EXPECT_THAT(wasOnTop, testing::ElementsAre(false, true));
    EXPECT_EQ(screen->CurrentPopups.size(), 2u);
}

TEST_F(ScreenTest, ClosingRemovesThatPopupAndOnlyOnce) {
    int closings = 0;
    QelEventManager::addEventListener(EventId::kPopupDestroy, nullptr, [&] { ++closings; });
    Popup* lower = Open();
    Popup* upper = Open();
    lower->Close();
    // No frame passes between the two calls, so the second one meets a popup that is already
    // closing. It must send no second event and must not take the upper popup off the list.
    lower->Close();
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(screen->CurrentPopups, testing::ElementsAre(upper));
    // The popup leaves CurrentPopups at once, but its object and panel are checked only after 0.3
    // seconds.
    StepSeconds(0.3);
    EXPECT_EQ(screen->Root->ChildCount(), 2) << "the upper popup and its panel";
}

TEST_F(ScreenTest, AFailedOpenLeavesNothingBehind) {
    EXPECT_FALSE(Open("Foundation/Missing"));
    // The path is good but the popup there is not a ResultPopup, so this fails later than a
    // missing path does, and still has to leave no child under Root.
    EXPECT_FALSE(Open<ResultPopup>("Foundation/BarePopup"));
    // An open counts from the moment it is asked for, so a failed one has to give its count back.
    EXPECT_FALSE(BaseScreen::isHasOpenedPopup());
    EXPECT_EQ(screen->Root->ChildCount(), 0);
}

TEST_F(ScreenTest, TheBackKeyClosesPopupsFromTheTopAndThenOffersTheExit) {
    int offers = 0;
    ScreenHooks::Get().offerExit = [&] { ++offers; };
    const Ref<Popup> lower = Open();
    const Ref<Popup> upper = Open();
    PressBack();
    EXPECT_TRUE(lower && !upper);
    PressBack();
    EXPECT_EQ(offers, 0);
    // The first two presses each used up one popup. Only the third finds none open and reaches the
    // exit offer.
    PressBack();
    EXPECT_EQ(offers, 1);
}

TEST_F(ScreenTest, ACoveredResultPopupStepsAsideAndReturnsEvenIfAdvertsWereRemovedMeanwhile) {
    bool hasAdverts = true;
    bool isBannerOn = false;
    // The lambda reads hasAdverts by reference, so the answer can change while the result popup is
    // covered.
    ScreenHooks::Get().usesMRec = [&] { return hasAdverts; };
    ScreenHooks::Get().activeBanner = [&](bool isOn) { isBannerOn = isOn; };
    const auto result = Open<ResultPopup>("Foundation/ResultPopup");
    EXPECT_FALSE(isBannerOn);
    const auto offer = Open();
    EXPECT_TRUE(isBannerOn);
    // A covered result popup is moved out of view rather than closed, which keeps its state for
    // the return.
    EXPECT_EQ(result->Object().LocalPosition().x, -2000);

    // From here usesMRec answers false. The way back must not depend on that answer, or the popup
    // would stay at -2000.
    hasAdverts = false;
    offer->Close();
    EXPECT_EQ(result->Object().LocalPosition().x, 0);
    EXPECT_FALSE(isBannerOn);
}

TEST_F(ScreenTest, AnUncoveredResultPopupGetsTheNoAdsButtonBackButNoAdvertThatItNeverShowed) {
    std::vector<bool> rectangleAdverts;
    bool isButtonShown = false;
    ScreenHooks::Get().usesMRec = [] { return true; };
    ScreenHooks::Get().activeMRec = [&](bool isOn) { rectangleAdverts.push_back(isOn); };
    ScreenHooks::Get().setNoAdButton = [&](Popup&) { isButtonShown = true; };
    // As the ad-removal button does: it hides whenever a popup closes.
    QelEventManager::addEventListener(EventId::kPopupDestroy, nullptr, [&] { isButtonShown = false; });

    const auto result = Open<ResultPopup>("Foundation/ResultPopup");
    // Closing sends kPopupDestroy, which clears the flag, so a true afterwards proves that
    // setNoAdButton was called after the event and not before it.
    Open()->Close();
    EXPECT_EQ(result->Object().LocalPosition().x, 0);
    EXPECT_TRUE(isButtonShown);
    // Opening, covering and uncovering give the hook one false and no true: an advert that was not
    // showing is not brought back.
    EXPECT_THAT(rectangleAdverts, testing::ElementsAre(false));

    isButtonShown = false;
    // Destroying the object goes round Close, so the uncovering has to be noticed from the
    // destruction itself, before another frame runs.
    Open()->Object().Destroy();
    EXPECT_TRUE(isButtonShown) << "a popup destroyed unclosed tells nobody of it";
    result->Close();
    EXPECT_FALSE(isButtonShown);
}

TEST_F(ScreenTest, LocksAreCountedAndNeverGoBelowZero) {
    // The count goes 0, 1, 2, 1 and is still locked. Had this first call taken it to -1, the same
    // calls would end at 0 and line up one unlock too early.
    screen->UnlockInput();
    screen->LockInput();
    screen->LockInput();
    screen->UnlockInput();
    EXPECT_TRUE(screen->IsLockInput());
    screen->UnlockInput();
    EXPECT_FALSE(screen->IsLockInput());
}

TEST_F(ScreenTest, ATransitionChangesTheSceneOnceAndCleansUp) {
    int loads = 0;
    int completions = 0;
    Scenes::Loaded().Add(nullptr, [&](const std::string&) { ++loads; });
    QelEventManager::addEventListener(EventId::kScreenTransitionComplete, nullptr, [&] { ++completions; });
    auto& transition = Make<ScreenTransition>();
    transition.Scene = "Empty";
    transition.PerformTransition();
    // The second call comes while the first transition is running and has to be ignored, as the
    // single load and the single completion show.
    transition.PerformTransition();
    StepSeconds(0.2);
    EXPECT_EQ(Scenes::Current(), "Empty");
    // After 0.2 seconds the new scene is current but the transition is still under way. It ends,
    // and its canvas goes, within the next 0.2.
    EXPECT_TRUE(Transition::IsIng());
    StepSeconds(0.2);
    EXPECT_FALSE(Transition::IsIng());
    EXPECT_EQ(ScreenTransition::PrevScene, "BareScreen");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(World::Get().Find("TransitionCanvas"));
}

}  // namespace
