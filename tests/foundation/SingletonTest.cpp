/*
 * Checks a singleton that Get makes on demand and that survives its scene, and one that a scene
 * supplies, where the first instance keeps the static place until it is destroyed.
 */
#include "foundation/singletons/MonoSingle.h"
#include "foundation/singletons/MonoSingleton.h"
#include "support/EngineTest.h"

namespace {

using SingletonTest = EngineTest;

struct Manager : MonoSingleton<Manager> {
    int initializations = 0;
    void Initialize() override { ++initializations; }
};
struct Referee : MonoSingle<Referee> {};

TEST_F(SingletonTest, AManagerIsMadeOnceOutlivesScenesAndIsMadeAgainWhenDestroyed) {
    const Ref<Manager> first = Manager::Get();
    World::Get().DestroyScene();
    EXPECT_EQ(Manager::Get(), first);
    EXPECT_EQ(first->Name(), "Manager");
    EXPECT_EQ(first->initializations, 1);

    Manager::DestroySingleton();
    EXPECT_TRUE(Manager::isDestroyed());
    // Get builds a new Manager whose counter starts from 0 again, so 1 means Initialize ran once
    // on the new object.
    EXPECT_EQ(Manager::Get()->initializations, 1);
}

TEST_F(SingletonTest, ASecondSceneSingletonNeitherTakesNorClearsTheFirstOnesPlace) {
    Referee& first = Make<Referee>();
    Make<Referee>("Second").Object().Destroy();
    EXPECT_EQ(Referee::Inst, &first);
    EXPECT_THAT(logged, testing::Contains("Inst != null Second"));
    first.Object().Destroy();
    EXPECT_FALSE(Referee::Inst);
}

}  // namespace
