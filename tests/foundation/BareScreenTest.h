#pragma once

#include "engine/scene/Scenes.h"
#include "foundation/screens/BaseScreen.h"
#include "support/EngineTest.h"

/// Starts in a scene that holds a screen, its sound system and nothing else.
class BareScreenTest : public EngineTest {
protected:
    BareScreenTest() { LoadScreen(); }

    void LoadScreen() {
        Scenes::Load("BareScreen");
        StepFrames();
        screen = BaseScreen::currBaseScreen;
    }

    Ref<BaseScreen> screen;
};
