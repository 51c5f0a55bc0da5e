#include <functional>

#include "engine/graphics/OpacityGroup.h"
#include "foundation/ui/AnimatedButton.h"
#include "support/InterfaceTest.h"

namespace {

class AnimatedButtonTest : public InterfaceTest {
protected:
    AnimatedButtonTest() {
        button.onClick.Add(nullptr, [this] { ++clicks; });
    }
    void TapAndWait(double seconds) {
        Tap({0, 0});
        StepSeconds(seconds);
    }

    SceneObject& panel = MakeBox("Panel", {400, 300});
    AnimatedButton& button = MakeBox("Button", {200, 100}, &panel).AddComponent<AnimatedButton>();
    SceneObject* sheet = nullptr;
    int clicks = 0;
};

TEST_F(AnimatedButtonTest, ItClicksAfterAMomentAndIgnoresADoubleTap) {
    TapAndWait(0.05);
    EXPECT_EQ(clicks, 0);
    StepSeconds(0.25);
    EXPECT_EQ(clicks, 1);
    TapAndWait(0.3);
    EXPECT_EQ(clicks, 1);
    TapAndWait(0.2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(AnimatedButtonTest, SwitchingItOffAndOnLiftsTheGuard) {
    TapAndWait(0.15);
    button.Object().SetActive(false);
    button.Object().SetActive(true);
    TapAndWait(0.15);
    EXPECT_EQ(clicks, 2);
}

TEST_F(AnimatedButtonTest, ItIsDeafWhileNotInteractableOrDisabled) {
    button.Interactable = false;
    TapAndWait(0.6);
    button.Interactable = true;
    button.SetEnabled(false);
    TapAndWait(0.6);
    EXPECT_EQ(clicks, 0);
}

// What holds the button may stop taking touches between the tap and its click: a popup that closes lets
// touches through, one that waits for an advert is made deaf, one that another press opened covers it. The
// click is dropped then, and comes again once the hold is lifted.
TEST_F(AnimatedButtonTest, ItDropsTheClickWhenItTakesNoTouchByThen) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"the panel lets touches through",
         [this] { panel.AddComponent<OpacityGroup>().blocksTouches = false; },
         [this] { panel.GetComponent<OpacityGroup>()->DestroyComponent(); }},
        {"the panel is deaf", [this] { panel.AddComponent<OpacityGroup>().interactable = false; },
         [this] { panel.GetComponent<OpacityGroup>()->DestroyComponent(); }},
        {"the button is deaf", [this] { button.Interactable = false; },
         [this] { button.Interactable = true; }},
        {"a sheet is opened over it",
         [this] {
             sheet = &MakeBox("Sheet", {800, 600});
         },
         [this] { sheet->Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        TapAndWait(0.05);
        c.change();
        StepSeconds(0.6);
        EXPECT_EQ(clicks, 0);
        c.undo();
        StepFrames();
        TapAndWait(0.3);
        EXPECT_EQ(clicks, 1);
        StepSeconds(0.6);
    }
}

}  // namespace
