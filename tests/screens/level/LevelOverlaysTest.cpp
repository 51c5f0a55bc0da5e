// What the popups of a level put over it, at the shapes of a phone, a tall phone and a laptop.

#include "LevelScreenTest.h"
#include "engine/graphics/Camera.h"
#include "foundation/screens/BaseScreen.h"
#include "frontend/widgets/NoAD_Button.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"
#include "ingame/results/OutOfBubblesPopup.h"
#include "ingame/screen/WelcomeStartPopup.h"
#include "ingame/tutorial/TutorialHint.h"
#include "play/aim/AimLine.h"
#include "play/aim/Shooter.h"

using namespace Corvalis;

namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{540, 960}, {1080, 1920}, {1280, 800}};

class LevelOverlaysTest : public LevelScreenTest {
protected:
    // Sets the size first and lets the game settle before the level is entered, so every rectangle
    // measured afterwards belongs to that screen shape. The board is a single row of eleven
    // bubbles with nine shots.
    void EnterAt(Shape shape) {
        StartGame({.width = shape.width, .height = shape.height});
        driver->Settle();
        Enter("shots 9\nR R B B Y Y G G R R B");
    }
    // The path must name an object in the scene, since the result of the search is used without a
    // null check. The rectangles are in world space, so objects from different canvases can be
    // compared.
    static Rect Place(std::string_view path) { return World::Get().Find(path)->WorldRect(); }
    static bool IsCoinChipShown() { return World::Get().Find("TopCanvas/Coins")->IsActiveInScene(); }
    static void ExpectClearOfTheLabelAndGoals() {
        const Rect chip = Place("TopCanvas/Coins");
        EXPECT_FALSE(chip.Overlaps(Place("TopBar/LevelNumber"))) << "the coin chip covers the level's number";
        EXPECT_FALSE(chip.Overlaps(Place("TopBar/GoalWell"))) << "the coin chip covers the goals";
        // Goes through the whole stack rather than only the top popup, so a chip that covers a
        // popup lying underneath fails as well.
        for (const Popup* popup : BaseScreen::currBaseScreen->CurrentPopups) {
            for (const char* part : {"Window", "Window/Ribbon"}) {
                const SceneObject* found = popup->Object().Find(part);
                // Not every popup needs both parts: one that isn't found counts as clear.
                EXPECT_FALSE(found && chip.Overlaps(found->WorldRect()))
                    << "the coin chip covers the " << part << " of " << popup->Name();
            }
        }
    }
    /// Once the popup that has just been asked for is up: the chip shows, clear of all; then the popup
    /// closes.
    void ExpectTheChipClearAndClose() {
        driver->Wait(1);
        ASSERT_TRUE(IsCoinChipShown());
        ExpectClearOfTheLabelAndGoals();
        BaseScreen::currBaseScreen->CloseCurrentPopup();
        driver->Wait(1);
    }
};

TEST_F(LevelOverlaysTest, TheCoinChipOfAShopOrAPageCoversNeitherTheLevelsNumberNorItsGoals) {
    for (const Shape shape : kShapes) {
        SCOPED_TRACE(::testing::Message() << shape.width << "x" << shape.height);
        EnterAt(shape);
        for (const char* popup :
             {"Popups/BuyBoostersPopup", "Popups/TutorialPopup", "Popups/OutOfBubblesPopup"}) {
            SCOPED_TRACE(popup);
            // The view makes this a comparison of characters; two plain `const char*` would be
            // compared by address.
            if (std::string_view(popup) == "Popups/OutOfBubblesPopup") {
                OutOfBubblesPopup::Open(Screen());
            } else {
                driver->Show(popup);
            }
            ExpectTheChipClearAndClose();
            // The helper has already closed the popup and waited a second, so a chip still shown
            // here was left behind.
            EXPECT_FALSE(IsCoinChipShown()) << "the coin chip outlives its popup";
        }
    }
}

TEST_F(LevelOverlaysTest, TheCoinChipOverTheLastShotsOffersCoversNoneOfTheirPopups) {
    // The wheel, the free coins and a prize open over the out-of-bubbles popup, and its chip stays over them.
    for (const Shape shape : kShapes) {
        SCOPED_TRACE(::testing::Message() << shape.width << "x" << shape.height);
        EnterAt(shape);
        // Opened once for each shape and left open beneath the three others. The helper therefore
        // checks the chip against both popups each time, and the chip isn't expected to vanish in
        // between.
        OutOfBubblesPopup::Open(Screen());
        driver->Wait(1);
        for (const char* popup : {"Popups/RoulettePopup", "Popups/FreeCoinPopup", "Popups/RewardPopup"}) {
            SCOPED_TRACE(popup);
            driver->Show(popup);
            ExpectTheChipClearAndClose();
        }
    }
}

TEST_F(LevelOverlaysTest, TheWelcomeBackBubblesSetOffOnlyOnceTheirPopupHasGone) {
    EnterAt(kShapes[0]);
    // Taken before the gift, so that the final check measures only what the popup adds: three more
    // than this.
    const int shots = Launcher().NumBubblesLeft();
    Record().welcomeback_bubble = 3;
    WelcomeStartPopup::Pop();
    // The popup must be there before the loop below starts; otherwise the loop would end without
    // checking a single frame, and the test would pass for nothing.
    driver->WaitUntil([] { return BaseScreen::GetPopup<WelcomeStartPopup>() != nullptr; }, "the popup");
    // Frame by frame while any of it can still be seen.
    while (World::Get().FindComponent<WelcomeStartPopup>()) {
        // Nothing here taps the popup: the loop only steps frames until the component has left the
        // scene, which includes the time the popup takes to close.
        ASSERT_FALSE(PropertyCollectAnimMgr::IsCollectInProgress()) << "the bubbles fly across the popup";
        driver->Step();
    }
    // The flight must be seen to start before the count is read, or the launcher could be checked
    // while the three bubbles are still to come.
    driver->WaitUntil(PropertyCollectAnimMgr::IsCollectInProgress, "the bubbles");
    driver->Settle();
    driver->Wait(3);
    EXPECT_EQ(Launcher().NumBubblesLeft(), shots + 3);
    EXPECT_EQ(Record().welcomeback_bubble, 0);
}

TEST_F(LevelOverlaysTest, TwoStackedPopupsShowOneCharacterTheTopOnes) {
    EnterAt(kShapes[0]);
    // Gathers the popups whose mascot is active in the scene, not merely present. Popups without a
    // mascot are passed over.
    const auto shownMascots = [] {
        std::vector<const Popup*> owners;
        for (const Popup* popup : World::Get().FindComponents<Popup>()) {
            const SceneObject* mascot = popup->Mascot();
            if (mascot && mascot->IsActiveInScene()) owners.push_back(popup);
        }
        return owners;
    };
    driver->Tap("OnPauseButtonPressed");
    driver->Settle();
    ASSERT_EQ(shownMascots().size(), 1u);
    driver->Tap("OnQuitButtonPressed");
    driver->Settle();
    ASSERT_EQ(OpenPopups().size(), 2u);
    // `ElementsAre` with one entry also demands that there is exactly one, so a mascot still
    // showing on the pause popup underneath would fail here.
    EXPECT_THAT(shownMascots(), testing::ElementsAre(BaseScreen::currBaseScreen->GetTop()));

    driver->Back();
    driver->Settle();
    EXPECT_THAT(OpenPopups(), testing::ElementsAre("PausePopup"));
    // With the upper popup gone, the pause popup is the top one again and must have its own mascot
    // back.
    EXPECT_THAT(shownMascots(), testing::ElementsAre(BaseScreen::currBaseScreen->GetTop()));
}

TEST_F(LevelOverlaysTest, TheNoAdsBadgeSitsOnThePopupsPanelAndCoversNothingOfTheLevel) {
    for (const Shape shape : kShapes) {
        SCOPED_TRACE(::testing::Message() << shape.width << "x" << shape.height);
        EnterAt(shape);
        // The second round opens the popup after the first has hidden the badge, so the same
        // checks also cover a badge that is shown again.
        for (int time = 0; time < 2; ++time) {
            driver->Tap("OnPauseButtonPressed");
            driver->Settle();
            ASSERT_TRUE(NoAD_Button::current);
            const SceneObject& badge = NoAD_Button::current->Object();
            ASSERT_TRUE(badge.IsActiveInScene());
            const Rect place = badge.WorldRect();
            const Rect panel =
                BaseScreen::currBaseScreen->GetTop()->Object().Find(Popup::kPanel)->WorldRect();
            // Only the centre has to lie on the panel, which lets the badge hang over its edge.
            EXPECT_TRUE(panel.Contains(place.Center())) << "the badge is not on the popup";
            for (const char* control : {"Boosters/Undo", "Boosters/MoreBubble", "Boosters/FireBall"})
                EXPECT_FALSE(place.Overlaps(Place(control))) << "the badge covers " << control;

            driver->Tap("OnContinueButtonPressed");
            driver->Settle();
            driver->Wait(1);
            // It outlives the popup that it was pinned to, and comes back with the next.
            ASSERT_TRUE(NoAD_Button::current);
            EXPECT_FALSE(NoAD_Button::current->Object().IsActiveInScene());
        }
    }
}

TEST_F(LevelOverlaysTest, AnAimTooFlatShowsWhereAimingStopsAndABetterOneFires) {
    EnterAt(kShapes[0]);
    AwaitTurn(*driver);
    const Shooter& shooter = *Shooter::Inst;
    const AimLine& line = *World::Get().FindComponent<AimLine>();
    const Vec2 launcher = Launcher().PrimaryPosInUI();
    // Offsets are measured from the launcher in world units and turned into screen points by the
    // main camera. The step afterwards gives the game a frame to act on the touch.
    const auto touch = [&](TouchPhase phase, Vec2 offset) {
        driver->Touch(phase, Camera::MainView().WorldToScreen(launcher + offset));
        driver->Step();
    };
    const auto isSignShown = [&] {
        // `all_of` is true for an empty range, so without this check a sign with no dots would
        // count as shown.
        return !shooter.AimLimitSign().empty() &&
               std::ranges::all_of(shooter.AimLimitSign(),
                                   [](SceneObject* dot) { return dot->IsActiveInScene(); });
    };

    touch(TouchPhase::Down, {0, 3});
    for (const float side : {1.0f, -1.0f}) {
        // An offset of 5 across and 1 up is about 11 degrees above the horizontal, too flat to aim
        // on either side.
        touch(TouchPhase::Move, {side * 5, 1});
        EXPECT_FALSE(line.isShow());
        ASSERT_TRUE(isSignShown());
        for (SceneObject* dot : shooter.AimLimitSign()) {
            const Vec2 along = dot->Position() - launcher;
            // Multiplying x by the side mirrors the left half onto the right, so both are held to
            // the same angle. A dot at (-4, 3) on the left is measured as (4, 3), about 37
            // degrees, instead of 143.
            EXPECT_NEAR(glm::degrees(std::atan2(along.y, side * along.x)), shooter.MaxAngle, 0.01f);
        }
    }
    // 1 across and 4 up is about 76 degrees, steep enough for the aim line to replace the sign.
    touch(TouchPhase::Move, {1, 4});
    EXPECT_TRUE(line.isShow());
    EXPECT_FALSE(isSignShown());
    touch(TouchPhase::Up, {1, 4});
    driver->Settle();
    // Exactly one shot: the release fired, and the flat aims before it did not.
    EXPECT_EQ(Rules().totalShootCount, 1);
    EXPECT_FALSE(isSignShown());
}

TEST_F(LevelOverlaysTest, AHintHighOnTheScreenLeavesTheLevelsNumberAndGoalsInSight) {
    for (const Shape shape : kShapes) {
        SCOPED_TRACE(::testing::Message() << shape.width << "x" << shape.height);
        EnterAt(shape);
        ShowTutorialHint(&Screen(), "TutorialDesc1Stage", HintPlace::Top);
        driver->Wait(1);
        const SceneObject& hint = BaseScreen::currBaseScreen->GetTop()->Object();
        for (const char* part : {"Window/Panel", "Ribbon"}) {
            // Both parts must exist in the hint, as neither search is checked for null.
            const Rect place = hint.Find(part)->WorldRect();
            EXPECT_FALSE(place.Overlaps(Place("TopBar/LevelNumber"))) << part << " covers the level's number";
            EXPECT_FALSE(place.Overlaps(Place("TopBar/GoalWell"))) << part << " covers the goals";
        }
    }
}

}  // namespace
