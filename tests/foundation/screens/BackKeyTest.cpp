#include "foundation/screens/BackKeyManager.h"
#include "support/EngineTest.h"

namespace {

/// Asks the back key's manager for its switch on its way out, as a screen might while the game quits.
struct LastToGo : Component {
    static inline std::vector<bool> heard;
    void OnDestroy() override {
        BackKeyManager::Stop();
        BackKeyManager::Resume();
        heard.push_back(BackKeyManager::isStop());
    }
};

using BackKeyTest = EngineTest;

TEST_F(BackKeyTest, ItsSwitchCanBeUsedWhileTheGameQuitsAfterTheManagerHasGone) {
    LastToGo::heard.clear();
    BackKeyManager::Stop();
    EXPECT_TRUE(BackKeyManager::isStop());
    BackKeyManager::Resume();
    EXPECT_FALSE(BackKeyManager::isStop());

    Make<LastToGo>();
    BackKeyManager::DestroySingleton();
    StepFrames();
    engine.reset();
    EXPECT_THAT(LastToGo::heard, testing::ElementsAre(true));
}

}  // namespace
