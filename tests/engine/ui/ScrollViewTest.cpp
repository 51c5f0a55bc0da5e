/*
 * Drives scroll views and a list of reused items with simulated presses, slides and wheel turns.
 * Content 2000 high hangs from the top of the window, so scrolling runs from 0 at the top to 2000
 * - 600 = 1400 at the end, and a larger value means further down. The same fixture serves both
 * view types. Tests let time pass after the input, because gliding and springing back go on
 * without a finger.
 */
#include "engine/graphics/Mask.h"
#include "engine/ui/InfiniteList.h"
#include "engine/ui/Toggle.h"
#include "support/InterfaceTest.h"

namespace {

using testing::UnorderedElementsAre;

struct NumberedItem : ListItem {
    void UpdateItemData(const std::any& record) override {
        // Undoes Hide, as an item that was put away can be given a new record. The cast below
        // throws unless the record holds an int.
        Object().SetActive(true);
        number = std::any_cast<int>(record);
    }
    void Hide() override { Object().SetActive(false); }

    int number = -1;
};
REGISTER_COMPONENT(NumberedItem);

/// A window 600 high.
template <class View>
class ViewTest : public InterfaceTest {
protected:
    ViewTest() {
        window.AddComponent<Mask>();
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        view.content = &content;
    }
    float Scrolled() const { return content.LocalPosition().y; }

    // Declaration order matters here: the content needs the window as its parent, and the
    // constructor uses all three.
    SceneObject& window = MakeBox("Window", {500, 600});
    SceneObject& content = MakeBox("Content", {500, 2000}, &window);
    View& view = window.AddComponent<View>();
};
using ScrollViewTest = ViewTest<ScrollView>;
using InfiniteListTest = ViewTest<InfiniteList>;

TEST_F(ScrollViewTest, AControlInsideTakesTapsButNotDrags) {
    // The content's middle lies 700 below the window's, so an offset of 700 puts the toggle right
    // under the pointer.
    Toggle& toggle = MakeBox("Toggle", {400, 300}, &content, {0, 700}).AddComponent<Toggle>();
    Press({0, 0});
    // Ten units of movement still count as a tap.
    Release({0, 10});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(Scrolled(), 0);

    Press({0, 0});
    Slide({0, 0}, {0, 200}, 4);
    // The rest before release uses up the finger's speed; without it the release would fling the
    // content beyond 200.
    StepSeconds(0.5);
    Release({0, 200});
    StepSeconds(1);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_NEAR(Scrolled(), 200, 1) << "a finger that has come to rest flings nothing";
}

TEST_F(ScrollViewTest, AFlingGlidesOnUntilItIsCaught) {
    Press({0, -200});
    Slide({0, -200}, {0, 0}, 8);
    Release({0, 0});
    StepSeconds(0.2);
    // The drag itself gave 200, so anything beyond that comes from the glide.
    EXPECT_GT(Scrolled(), 300);

    Press({0, 0});
    const float caught = Scrolled();
    StepSeconds(0.5);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, ItStretchesPastAnEndAndSpringsBackEvenWhenTheInputIsLockedMeanwhile) {
    int ends = 0;
    view.onEndDrag.Add(nullptr, [&](const PointerEvent&) { ++ends; });
    Press({0, 200});
    Slide({0, 200}, {0, -200}, 8);
    // The finger pulls 400 past the top, but the content follows by less than half of that.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -200);

    // Locking the input must end the drag as a release would, with one end event, or the content
    // would stay stretched.
    dispatcher.SetEnabled(false);
    StepSeconds(1.5);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(view.IsGliding());
}

TEST_F(ScrollViewTest, TheWheelScrollsAsFarAsTheEnd) {
    Move({0, 0});
    Input::ReportWheel(-1);
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 200, 10);
    Input::ReportWheel(-50);
    StepSeconds(3);
    // Fifty notches would go far beyond the content, so the target is limited to the end at 1400,
    // where the fraction is 0.
    EXPECT_NEAR(Scrolled(), 1400, 1);
    EXPECT_NEAR(view.Fraction(), 0, 0.001);
}

TEST_F(InfiniteListTest, AFewItemsShowAnyStretchOfManyRecordsInEitherDirection) {
    view.item = Template("Templates/NumberedItem");
    view.itemSize = 600;
    for (int i = 0; i < 1000; ++i) view.Add(i);
    using Shown = std::pair<int, long>;
    const auto heights = [&] {
        std::vector<Shown> found;
        for (ListItem* item : view.Items()) {
            const float height = canvas.ToLocal(item->Object().Position()).y;
            found.emplace_back(static_cast<NumberedItem*>(item)->number, std::lround(height));
        }
        return found;
    };

    view.ScrollTo(50, 100);
    // Record 50 sits 100 above the middle, and its neighbours lie one item size of 600 away on
    // either side.
    EXPECT_THAT(heights(), UnorderedElementsAre(Shown{49, 700}, Shown{50, 100}, Shown{51, -500}));

    view.growsUpward = true;
    view.Remove(0, 10);
    view.ScrollTo(50, 100);
    // With ten records removed, index 50 holds number 60. Growing upward mirrors the heights: the
    // offset becomes -100 and later records lie higher.
    EXPECT_THAT(heights(), UnorderedElementsAre(Shown{59, -700}, Shown{60, -100}, Shown{61, 500}));
    EXPECT_EQ(content.ChildCount(), 3);

    // The count runs past the end and is cut to what is there, leaving just record 10. The view
    // then has to come back from a position that no longer exists.
    view.Remove(1, 5000);
    StepSeconds(2);
    EXPECT_THAT(heights(), UnorderedElementsAre(Shown{10, 0}));
    EXPECT_EQ(content.GetComponentsInChildren<ListItem>().size(), 1u);
}

}  // namespace
