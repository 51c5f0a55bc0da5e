/*
 * Builds small scenes around one canvas and asks DrawOrder for the order of drawing, for what lies
 * under a touch and for the batches of a frame. Results are compared by object name: drawing runs
 * from back to front, hits from front to back. Points are given in canvas units from the middle
 * and turned into world positions first. The last test measures a sprite inside and outside a
 * canvas.
 */
#include "engine/data/Data.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CutOut.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Mask.h"
#include "engine/graphics/OpacityGroup.h"
#include "engine/graphics/SpriteGraphic.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DrawOrderTest : public EngineTest {
protected:
    template <class T>
    T& Add(std::string name, SceneObject& parent, Vec2 size, Vec2 position = Vec2{0}) {
        // The name matters, as Names reports it and the expected lists rely on it.
        T& component = Make<T>(std::move(name), &parent);
        component.Object().SetSize(size);
        component.Object().SetLocalPosition(position);
        return component;
    }

    static std::vector<std::string> Names(const std::vector<PlacedGraphic>& graphics) {
        std::vector<std::string> names;
        for (const PlacedGraphic& placed : graphics) names.push_back(placed.graphic->Name());
        return names;
    }
    std::vector<std::string> HitsAt(Vec2 canvasPoint) {
        return Names(DrawOrder::HitsAt(root.ToWorld(canvasPoint)));
    }

    Canvas& canvas = Make<Canvas>();
    // Must follow the canvas, since it is taken from it.
    SceneObject& root = canvas.Object();
};

TEST_F(DrawOrderTest, SortingOrderComesFirstThenTheQueueThenTheHierarchy) {
    canvas.sortingOrder = 10;
    Canvas& nested = Make<Canvas>("Nested", &root);
    nested.sortingOrder = 30;
    Make<Image>("InNested", &nested.Object());
    // The canvas decides for what is on it, so 99 has no effect and the image is drawn at 10,
    // before "Over" at 20.
    Make<Image>("InCanvas", &root).sortingOrder = 99;
    Make<SpriteGraphic>("Over").sortingOrder = 20;
    Graphic& late = Make<SpriteGraphic>("LateQueue");
    late.material = "late";
    // The higher queue puts this graphic after "Under", although it was made earlier.
    late.SharedMaterial()->renderQueue = 3001;
    Make<SpriteGraphic>("Under");
    Make<SpriteGraphic>("Off").SetEnabled(false);

    EXPECT_THAT(Names(DrawOrder::BackToFront()),
                ElementsAre("Under", "LateQueue", "InNested", "InCanvas", "Over"));
    // Until now the nested canvas's 30 was ignored and it kept its place in the hierarchy. From
    // here on it counts, and 30 comes after 20.
    nested.overrideSorting = true;
    EXPECT_THAT(Names(DrawOrder::BackToFront()),
                ElementsAre("Under", "LateQueue", "InCanvas", "Over", "InNested"));
}

TEST_F(DrawOrderTest, TouchesStopOnlyAtWhatIsThere) {
    Add<Image>("Back", root, {1000, 1000});
    SceneObject& window = Add<Mask>("Window", root, {100, 100}).Object();
    SceneObject& front = Add<Image>("Front", window, {400, 400}).Object();
    EXPECT_THAT(HitsAt({10, 10}), ElementsAre("Front", "Back"));
    // The front image reaches 200 from the middle, but the window masks it at 50.
    EXPECT_THAT(HitsAt({150, 10}), ElementsAre("Back"));

    // A scale of zero leaves no area to hit, and no inverse to convert the point with.
    front.SetLocalScale(0);
    EXPECT_THAT(HitsAt({10, 10}), ElementsAre("Back"));
    // A group on the root speaks for everything below it, the back image included.
    root.AddComponent<OpacityGroup>().blocksTouches = false;
    EXPECT_THAT(HitsAt({10, 10}), IsEmpty());
}

TEST_F(DrawOrderTest, ACutOutLetsTouchesThroughAHoleThatFollowsItsTarget) {
    SceneObject& target = Add<Image>("Target", root, {200, 200}).Object();
    SceneObject& sheet = Add<CutOut>("Sheet", root, root.Size()).Object();
    CutOutHole& hole = Make<CutOutHole>("Hole", &sheet);
    hole.FitTo(target);
    target.SetLocalPosition({300, 0});
    // The target moved after the hole was fitted to it; the step lets the hole follow.
    StepFrames();

    EXPECT_THAT(HitsAt({0, 0}), ElementsAre("Sheet"));
    EXPECT_THAT(HitsAt({300, 0}), ElementsAre("Target"));
    // The target spans 200 to 400 across. This point is 90 off its middle both ways, about 127 in
    // all, so it is outside a round hole of radius 100 but inside a rectangular one.
    EXPECT_THAT(HitsAt({390, 90}), ElementsAre("Sheet", "Target"));
    hole.shape = HoleShape::Rectangle;
    EXPECT_THAT(HitsAt({390, 90}), ElementsAre("Target"));
}

TEST_F(DrawOrderTest, ShapesShareABatchUnlessThatWouldChangeThePicture) {
    // The additive button shares a batch with the normal ones, and the button at 5000 is not drawn
    // at all. That leaves one batch for the shapes and one for the captions.
    for (const float x : {-300, 0, 300, 5000}) {
        Image& button = Add<Image>("Button", root, {200, 100}, {x, 0});
        button.blend = x < 0 ? Blend::Additive : Blend::Normal;
        Add<Label>("Caption", button.Object(), {180, 80}).SetText("Go");
    }
    DrawList list;
    DrawOrder::DrawScene(list);
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[0].vertices.size(), 3 * 4u) << "the fourth is out of sight";

    // This image covers a caption. Joining the first batch would put it under the text, so it
    // needs a third.
    Add<Image>("OverTheText", root, {50, 50});
    // The same list is filled again; the count of 3 shows that the old batches were dropped.
    DrawOrder::DrawScene(list);
    EXPECT_EQ(list.Batches().size(), 3u);
}

TEST_F(DrawOrderTest, ASpriteIsMeasuredInArtPixelsOnlyUnderACanvas) {
    SpriteGraphic& star = Make<SpriteGraphic>();
    star.sprite = Sprite("ui/star");
    EXPECT_FLOAT_EQ(star.LocalBounds().width, star.sprite.Size().x / kPixelsPerUnit);
    star.Object().SetParent(&root, false);
    EXPECT_FLOAT_EQ(star.LocalBounds().width, star.sprite.Size().x);

    // An unknown sprite, an unknown first part and a name without a slash must all throw.
    for (const char* name : {"ui/nothing", "nothing/star", "star"}) EXPECT_THROW(Sprite{name}, DataError);
}

}  // namespace
