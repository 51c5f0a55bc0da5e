/*
 * Presses, releases and taps at canvas points, then checks what a button on a panel has heard.
 * Take hands over the record and empties it, so a check sees only what came since the last one.
 * The tests put locks, pauses, covers, masks and holes between the finger and the button, or
 * destroy it during a press.
 */
#include "engine/graphics/CutOut.h"
#include "engine/graphics/Mask.h"
#include "engine/graphics/OpacityGroup.h"
#include "engine/input/TouchArea.h"
#include "support/InterfaceTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Clickable : Component, PointerDownHandler, PointerUpHandler, ClickHandler {
    void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
    void OnClick(const PointerEvent&) override { heard.emplace_back("click"); }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

class InputDispatcherTest : public InterfaceTest {
protected:
    bool IsClickedBy(Vec2 point) {
        Tap(point);
        return !button.Take().empty();
    }

    SceneObject& panel = MakeBox("Panel", {400, 400});
    // The button reaches 300 to each side and its panel only 200, so a mask on the panel can cut
    // it off.
    Clickable& button = MakeBox("Button", {600, 100}, &panel).AddComponent<Clickable>();
};

TEST_F(InputDispatcherTest, AClickBubblesUpFromAChildAndMustEndWhereItBegan) {
    // The icon spans 75 to 125 in height, clear of the button's 50, so this press can reach the
    // button only through its child.
    MakeBox("Icon", {50, 50}, &button.Object(), {0, 100});
    Press({0, 100});
    Release({0, 0});
    EXPECT_THAT(button.Take(), ElementsAre("down", "up", "click"));

    Press({0, 0});
    Release({0, -150});
    // The release is off the button. It still hears the end of its press, but no click.
    EXPECT_THAT(button.Take(), ElementsAre("down", "up"));

    Press({0, -150});
    Release({0, 0});
    // A press that began elsewhere gives the button nothing, not even an "up".
    EXPECT_THAT(button.Take(), IsEmpty());
}

TEST_F(InputDispatcherTest, ALockOrAPauseEndsThePressWithoutAClick) {
    Press({0, 0});
    dispatcher.SetEnabled(false);
    dispatcher.SetEnabled(true);
    Release({0, 0});
    // The single "up" comes from the lock. The later release finds no press to end, although the
    // dispatcher is enabled again.
    EXPECT_THAT(button.Take(), ElementsAre("down", "up"));

    Press({0, 0});
    engine->Pause();
    engine->Resume(1);
    Release({0, 0});
    EXPECT_THAT(button.Take(), ElementsAre("down", "up"));

    dispatcher.SetEnabled(false);
    EXPECT_FALSE(IsClickedBy({0, 0}));
}

TEST_F(InputDispatcherTest, WhatIsDrawnInFrontTakesTheTouchUnlessItsGroupLetsItThrough) {
    SceneObject& cover = SceneObject::Create("Cover", &canvas);
    // The cover is made after the panel and so lies in front, taking touches up to 50 from its
    // middle.
    cover.AddComponent<TouchArea>().reach = 50;
    EXPECT_FALSE(IsClickedBy({40, 0}));
    EXPECT_TRUE(IsClickedBy({60, 0}));

    cover.AddComponent<OpacityGroup>().blocksTouches = false;
    EXPECT_TRUE(IsClickedBy({40, 0}));
    panel.AddComponent<OpacityGroup>().interactable = false;
    // The touch passes the cover, but the button's own group now refuses it.
    EXPECT_FALSE(IsClickedBy({40, 0}));
}

TEST_F(InputDispatcherTest, MasksAndCutOutsShapeWhatCanBeTouched) {
    EXPECT_TRUE(IsClickedBy({250, 0}));
    panel.AddComponent<Mask>();
    // This point is on the button, but past the panel's edge at 200.
    EXPECT_FALSE(IsClickedBy({250, 0}));

    SceneObject& sheet = Make<CutOut>("Sheet", &canvas).Object();
    sheet.SetSize({1080, 1920});
    Make<CutOutHole>("Hole", &sheet).Object().SetSize({100, 100});
    // The hole has a radius of 50, so 20 passes through it and 120 meets the sheet.
    EXPECT_TRUE(IsClickedBy({20, 0}));
    EXPECT_FALSE(IsClickedBy({120, 0}));
}

TEST_F(InputDispatcherTest, AnElementMayVanishUnderTheFinger) {
    Press({0, 0});
    panel.Destroy();
    // Placed where the finger still is: the release belongs to the destroyed button and must not
    // turn into an event for this one.
    Clickable& next = MakeBox("Next", {100, 100}).AddComponent<Clickable>();
    Release({0, 0});
    EXPECT_THAT(next.Take(), IsEmpty());
}

}  // namespace
