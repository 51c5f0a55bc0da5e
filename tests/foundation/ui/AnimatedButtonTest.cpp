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

    AnimatedButton& button = MakeBox("Button", {200, 100}).AddComponent<AnimatedButton>();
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

}  // namespace
