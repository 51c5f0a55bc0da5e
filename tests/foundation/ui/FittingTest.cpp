/*
 * Checks how interface objects take their size and place from their surroundings: the safe area of
 * the display, the length of a text or the number of cells in a grid. Each test changes a setting,
 * steps a frame and reads the placement. Several of them first show that nothing moves, because
 * these components act only at chosen moments or along chosen axes.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/text/Label.h"
#include "foundation/ui/Grid2D.h"
#include "foundation/ui/SafeAreaController.h"
#include "foundation/ui/TextSizer.h"
#include "foundation/ui/WqSafeAreaUI.h"
#include "support/InterfaceTest.h"

namespace {

using FittingTest = InterfaceTest;

TEST_F(FittingTest, CanvasesAndCamerasFollowTheSafeAreaAtTheChosenMoments) {
    SceneObject& inner = Make<Canvas>("Inner", &canvas).Object();
    inner.AddComponent<CanvasPropertyOverrider>().additionalSortingOrder = 5;
    Camera& camera = Make<Camera>();
    camera.Object().AddComponent<CameraPropertyOverrider>();
    auto& controller = canvas.AddComponent<SafeAreaController>();
    Display::SetSafeInsets(0, 480, 0, 0);
    SafeAreaController::navigationBarHeight = 240;
    StepFrames();
    // The insets have changed, but the controller wasn't told to look at every frame, so the
    // canvas still fills the screen.
    EXPECT_EQ(inner.GetPlacement().anchorMax, Vec2(1, 1));

    controller.UpdateTimming |= AreaUpdateTiming::EveryFrame;
    StepFrames();
    // The screen is 1920 units high: the bar takes 240 / 1920 = 0.125 from below, and the cut-out
    // 480 / 1920 = 0.25 from above.
    EXPECT_EQ(inner.GetPlacement().anchorMin, Vec2(0, 0.125f));
    EXPECT_EQ(inner.GetPlacement().anchorMax, Vec2(1, 0.75f));
    EXPECT_EQ(inner.GetComponent<Canvas>()->sortingOrder, 5);

    controller.ControlType = SafeAreaMethodType::CameraBased;
    StepFrames();
    // The camera gives up the height of the cut-out only. Its view still starts at 0, where the
    // canvas made room for the navigation bar.
    EXPECT_EQ(camera.Viewport(), (Rect{0, 0, 1, 0.75f}));
}

TEST_F(FittingTest, APanelLosesTheHeightOfTheCutOutWhateverTheScreensDensity) {
    // At half the layout's size a pixel is worth two units, so an inset of 40 pixels costs the
    // panel 80: its height is 1920 - 80 = 1840, and its centre sinks by half of that, 40.
    Display::SetWindowSize(540, 960);
    Display::SetSafeInsets(0, 40, 0, 0);
    SceneObject& panel = Make<WqSafeAreaUI>("Panel", &canvas).Object();
    panel.SetAnchors({0, 0}, {1, 1});
    StepFrames();
    EXPECT_EQ(panel.LocalPosition(), Vec2(0, -40));
    EXPECT_NEAR(panel.Size().y, 1840, 0.01);
    EXPECT_NEAR(WqSafeAreaUI::cutoutWorldSize(), 80 / kPixelsPerUnit, 0.001);
}

TEST_F(FittingTest, ASizerFollowsItsTextAlongTheAxesThatItControls) {
    auto& sizer = MakeBox("Box", {300, 10}).AddComponent<TextSizer>();
    Label& label = Make<Label>("Text", &sizer.Object());
    sizer.Text = &label;
    sizer.Padding = {20, 20};
    sizer.ControlAxes = TextSizer::Mode::None;
    label.SetText("So many words that they need several lines");
    StepFrames();
    EXPECT_EQ(sizer.Object().Size(), Vec2(300, 10));

    sizer.ControlAxes = TextSizer::Mode::Vertical;
    StepFrames();
    EXPECT_EQ(sizer.Object().Size().x, 300);
    // The width is kept at 300, so the text has to wrap and the box grows downwards over several
    // lines.
    EXPECT_GT(sizer.Object().Size().y, 2.5f * label.PreferredSize().y);

    sizer.ControlAxes = TextSizer::Mode::Both;
    sizer.MinSize = {200, 0};
    label.SetText("Hi");
    StepFrames();
    // "Hi" is narrower than the minimum, so the width is 200 plus the padding of 20. The minimum
    // applies before the padding is added.
    EXPECT_EQ(label.Object().Size(), Vec2(220, label.PreferredSize().y + 20));
}

TEST_F(FittingTest, AGridLaysOutOnceForEachRequest) {
    Grid2D& grid = Make<Grid2D>();
    for (const char* name : {"a", "B", "c", "d", "e", "f", "g"}) SceneObject::Create(name, &grid.Object());
    SceneObject& last = grid.Object().Child(6);
    StepFrames();
    // The seventh child has index 6. With five cells of 20 to a line it stands second in the
    // second line.
    EXPECT_EQ(last.LocalPosition(), Vec2(20, -20));

    grid.Zigzag = true;
    StepFrames();
    // Changing a setting doesn't lay the grid out. Only the request below does, and then the odd
    // line shifts by half a cell, to 30.
    EXPECT_EQ(last.LocalPosition(), Vec2(20, -20));
    grid.repositionNow(true);
    StepFrames();
    EXPECT_EQ(last.LocalPosition(), Vec2(30, -20));

    grid.maxPerLine = 0;
    grid.sorted = grid.Decendant = grid.hideInactive = true;
    last.SetActive(false);
    // Lays out at once, without a frame. The order is f, e, d, c, B, a: descending, regardless of
    // case and without the inactive g. So "a" has index 5 and stands at 5 * 20 = 100.
    grid.Reposition();
    EXPECT_EQ(grid.Object().Child(0).LocalPosition(), Vec2(100, 0));
    EXPECT_EQ(grid.GetChild(4)->Name(), "B");
    EXPECT_EQ(grid.GetChild(6), nullptr);
    // A hidden child isn't in the grid's list, so there is nothing to remove.
    EXPECT_FALSE(grid.RemoveChild(&last));
    EXPECT_TRUE(grid.RemoveChild(grid.GetChild(0)));
    // Removing "f" moves the others up by itself, with no new request: "a" goes from 100 to 80.
    EXPECT_EQ(grid.Object().Child(0).LocalPosition(), Vec2(80, 0));
}

}  // namespace
