/*
 * Follows a window's size through to the canvas: Display cuts a phone-shaped view out of the
 * window, the main camera shows a part of the world in it, and the canvas must cover that part
 * after each change. The last test converts points through a camera that fills only part of the
 * view.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Display.h"
#include "support/EngineTest.h"

namespace {

using ViewTest = EngineTest;

// Compares corners with a small tolerance, since the rectangles come from float arithmetic.
void ExpectSame(const Rect& actual, const Rect& expected) {
    EXPECT_LT(glm::distance(actual.Min(), expected.Min()), 1e-3f);
    EXPECT_LT(glm::distance(actual.Max(), expected.Max()), 1e-3f);
}

TEST_F(ViewTest, TheViewIsTheWindowNarrowedToAPhone) {
    // At 1920 by 960 the view is 960 * 9 / 16 = 540 wide, and the 1380 left over make two bars of
    // 690. At 450 by 1250 it is 1050 high, with 100 above and below.
    const std::pair<glm::ivec2, Rect> cases[] = {
        {{540, 960}, {0, 0, 540, 960}},
        {{540, 1200}, {0, 0, 540, 1200}},
        {{1920, 960}, {690, 0, 540, 960}},
        {{450, 1250}, {0, 100, 450, 1050}},
    };
    for (const auto& [window, view] : cases) {
        Display::SetWindowSize(window.x, window.y);
        EXPECT_EQ(Display::ViewInWindow(), view);
        // Window y runs down and screen y runs up, so the top left of the view is at its full
        // height on the screen.
        EXPECT_EQ(Display::WindowToScreen(view.Min()), Vec2(0, view.height));
        EXPECT_EQ(Display::ScreenToWindow({view.width, 0}), view.Max());
    }
}

TEST_F(ViewTest, ACanvasCoversTheViewTheMomentAnythingChanges) {
    SceneObject& canvas = Make<Canvas>().Object();
    const auto expectCovered = [&] {
        ExpectSame(canvas.WorldRect(), Camera::MainView().world);
        EXPECT_FLOAT_EQ(canvas.Size().x, Canvas::kWidth);
    };
    ExpectSame(canvas.WorldRect(), Rect::Around({0, 0}, {6.75f, 12}));

    SceneObject& rig = SceneObject::Create("Rig");
    Camera& camera = Make<Camera>("Camera", &rig);
    camera.SetOrthographicSize(8);
    camera.Object().SetPosition({1, 2});
    camera.Object().SetPosition({1, 3});
    // The size is half the height, so 8 gives 16 units by 9.
    ExpectSame(canvas.WorldRect(), Rect::Around({1, 3}, {9, 16}));
    rig.SetPosition({0, -5});
    // The camera moves with its parent: (1, 3) plus (0, -5).
    ExpectSame(canvas.WorldRect(), Rect::Around({1, -2}, {9, 16}));

    float heightWhenTold = 0;
    // Listeners must find the canvas already resized: 1200 * 1080 / 540 = 2400.
    Display::Resized().Add(nullptr, [&] { heightWhenTold = canvas.Size().y; });
    Display::SetWindowSize(540, 1200);
    EXPECT_NEAR(heightWhenTold, 2400, 0.01f);
    expectCovered();

    canvas.SetParent(&camera.Object(), false);
    rig.SetPosition({4, 4});
    expectCovered();
    // Takes the canvas out from under the rig, which is destroyed next. With no camera left, it
    // must cover the default view again.
    canvas.SetParent(nullptr);
    rig.Destroy();
    expectCovered();
}

TEST_F(ViewTest, ACameraConvertsThroughItsViewport) {
    Camera& camera = Make<Camera>();
    camera.Object().SetPosition({10, 0});
    camera.SetViewport({0, 0.5f, 1, 0.5f});
    EXPECT_EQ(camera.WorldToScreen({10, 6}), Vec2(540, 1920));
    // The upper half of the view is 1080 by 960, so 6 units of half height go with 6.75 of half
    // width. The left edge is at 10 - 6.75 = 3.25, the lower edge at -6.
    EXPECT_EQ(camera.ScreenToWorld({0, 960}), Vec2(3.25f, -6));
}

}  // namespace
