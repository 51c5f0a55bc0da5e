/*
 * Places boxes in grids, columns and rows and compares their positions with sums of sizes, spacing
 * and padding.
 */
#include "engine/text/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "support/InterfaceTest.h"

namespace {

using LayoutGroupTest = InterfaceTest;

TEST_F(LayoutGroupTest, AGridCentresEachLineAndSkipsInactiveChildren) {
    auto& grid = MakeBox("Grid", {500, 500}).AddComponent<GridLayout>();
    grid.columns = 2;
    grid.spacing = {20, 10};
    for (int i = 0; i < 4; ++i) MakeBox("Cell", {100, 50}, &grid.Object()).SetActive(i != 1);
    StepFrames();
    // Child 1 is inactive, so children 0 and 2 share the first line and 3 is centred alone in the
    // second. Columns lie (100 + 20) / 2 = 60 from the middle, lines (50 + 10) / 2 = 30.
    EXPECT_EQ(grid.Object().Child(0).LocalPosition(), Vec2(-60, 30));
    EXPECT_EQ(grid.Object().Child(2).LocalPosition(), Vec2(60, 30));
    EXPECT_EQ(grid.Object().Child(3).LocalPosition(), Vec2(0, -30));
}

TEST_F(LayoutGroupTest, NestedGroupsFitTheirContentInOnePass) {
    auto& outer = MakeBox("Outer", {300, 1}).AddComponent<ColumnLayout>();
    auto& inner = MakeBox("Inner", {300, 1}, &outer.Object()).AddComponent<ColumnLayout>();
    outer.fitsHeight = inner.fitsHeight = true;
    outer.padding = {0, 5};
    outer.Object().SetPivot({0.5f, 1});
    MakeBox("Row", {300, 40}, &inner.Object());
    SceneObject& last = MakeBox("Last", {300, 60}, &outer.Object());
    // Called directly instead of stepping, so the inner height of 40 must be known before the
    // outer one is summed: 5 + 40 + 60 + 5 = 110. The last box is centred 5 + 40 + 30 = 75 below
    // the top.
    outer.Arrange();
    EXPECT_EQ(outer.Object().Size(), Vec2(300, 110));
    EXPECT_NEAR(canvas.ToLocal(last.Position()).y, -75, 0.01);
}

TEST_F(LayoutGroupTest, ARowGivesItsTextOnlyTheRoomThatIsLeft) {
    auto& row = MakeBox("Row", {400, 100}).AddComponent<RowLayout>();
    row.fitsTexts = true;
    row.spacing = {10, 0};
    SceneObject& icon = MakeBox("Icon", {90, 90}, &row.Object());
    Label& label = Make<Label>("Caption", &row.Object());
    StepFrames();
    // An empty text takes up neither width nor spacing, so the icon sits in the middle.
    EXPECT_EQ(icon.LocalPosition().x, 0);

    label.SetText("OK");
    StepFrames();
    EXPECT_NEAR(label.Object().Size().x, label.PreferredSize().x, 1);

    label.SetText("A caption that is far too long for its row");
    StepFrames();
    // The icon's 90 and the spacing of 10 leave 300 of 400.
    EXPECT_NEAR(label.Object().Size().x, 300, 1);
}

}  // namespace
