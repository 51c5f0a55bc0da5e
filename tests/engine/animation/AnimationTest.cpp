/*
 * Checks the two players of keyed clips by stepping time and looking at the objects they move. A
 * Skeleton poses bones from a rig, runs through a queue of clips and reports each finished round,
 * while an Animator lays its clips over the transforms and opacity of ordinary scene objects.
 * Small test assets give positions that can be compared exactly, and the last test loads the real
 * assets as well.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/OpacityGroup.h"
#include "support/Drawn.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SkeletonTest : EngineTest {
    SkeletonTest() {
        skeleton.data = SkeletonData("TestArm");
        skeleton.startClip = "Idle";
        skeleton.attachments["hand"] = &held;
        skeleton.completed.Add(nullptr, [this](std::string clip) { completed.push_back(clip); });
    }
    float HandFrom(Vec2 point) const { return glm::distance(held.Position(), point); }

    Skeleton& skeleton = Make<Skeleton>();
    // This object hangs on the hand slot, so its position tells where the hand is. It is a child
    // of the skeleton's object and must be declared after skeleton, as members are built in that
    // order.
    SceneObject& held = SceneObject::Create("Held", &skeleton.Object());
    std::vector<std::string> completed;
};

TEST_F(SkeletonTest, ChildrenInheritKeysAndAClipHoldsItsLastPose) {
    skeleton.speed = 2;
    skeleton.Play("Raise");
    // At speed 2 this quarter of a second plays half a second of the clip.
    StepSeconds(0.25);
    EXPECT_NEAR(HandFrom(Vec2{0, 1} + Direction(45)), 0, 1e-3);
    StepSeconds(1);
    EXPECT_NEAR(HandFrom({0, 2}), 0, 1e-3);
    EXPECT_EQ(held.GetComponent<OpacityGroup>()->alpha, 0.5f);
    EXPECT_THAT(completed, ElementsAre("Raise"));
    EXPECT_FALSE(skeleton.IsPlaying());
}

TEST_F(SkeletonTest, ALoopFinishesItsRoundBeforeTheQueueAndNextFollowsThat) {
    StepSeconds(0.75);
    skeleton.Queue("Raise");
    skeleton.Queue("Reach");
    // Idle had finished one round by 0.75 seconds and was in its second, which the queue waits
    // for. After Reach, Idle returns without being queued.
    StepSeconds(2.25);
    EXPECT_THAT(completed, ElementsAre("Idle", "Idle", "Raise", "Reach"));
    EXPECT_EQ(skeleton.CurrentClip(), "Idle");
}

TEST_F(SkeletonTest, ANewClipFadesInOnlyFromOneThatWasSeen) {
    skeleton.Play("Reach");
    StepFrames();
    EXPECT_NEAR(HandFrom({2, 1}), 0, 1e-3);

    // Above, Reach began before any frame and stood at (2, 1) at once. Here a frame shows Idle
    // first, so after 0.25 seconds the fade has brought the hand only to (1.5, 1).
    skeleton.Reinitialize();
    StepFrames();
    skeleton.Play("Reach");
    StepSeconds(0.25);
    EXPECT_NEAR(HandFrom({1.5f, 1}), 0, 1e-3);
}

TEST_F(SkeletonTest, StartsAfreshAfterPoolingOrNewData) {
    skeleton.Play("Raise");
    StepSeconds(0.5);
    skeleton.Object().EndUse();
    StepSeconds(0.5);
    // Raise was cut off by EndUse and is not reported; the one entry is a round of Idle, which
    // started again.
    EXPECT_THAT(completed, ElementsAre("Idle"));

    EXPECT_TRUE(skeleton.HideSlot("hand"));
    skeleton.data = SkeletonData("TestStarArm");
    EXPECT_EQ(DrawnCorners().size(), 4u);
    EXPECT_EQ(skeleton.data.GetRig()->bones[0].sprite.Name(), "ui/star");
    EXPECT_EQ(skeleton.ClipLength("Wave"), 2);
    EXPECT_EQ(skeleton.ClipLength("Raise"), 1);
}

TEST_F(SkeletonTest, AHiddenOrEmptySlotDrawsNothing) {
    EXPECT_FALSE(skeleton.HideSlot("foot"));
    skeleton.HideSlot("hand");
    EXPECT_TRUE(DrawnCorners().empty());
    skeleton.Reinitialize();
    EXPECT_FALSE(DrawnCorners().empty());
    skeleton.Play("Hide");
    EXPECT_TRUE(DrawnCorners().empty());
}

TEST_F(SkeletonTest, MistakesAreNamed) {
    const std::pair<std::string, std::string> mistakes[] = {
        {R"("bones": {"a": {"parent": "b"}, "b": {"parent": "a"}}, "clips": {})", "no root bone"},
        {R"("bones": {"a": {}}, "clips": {"C": {"b.x": 1}})", "no bone called \"b\""},
        {R"("bones": {"a": {}}, "clips": {"C": {"a.size": 1}})", "nor a channel"},
        {R"("bones": {"a": {}}, "clips": {"C": {"a.x": [[1, 0], [0, 1]]}})", "order of time"},
        {R"("bones": {"a": {}}, "clips": {"C": {"next": "D"}})", "no such clip"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT(
            [&] { Rig(Document::Parse("Bad.json", "{" + mistake.first + "}").Root()); },
            testing::ThrowsMessage<DataError>(AllOf(HasSubstr("Bad.json"), HasSubstr(mistake.second))));
    }
    // Unlike the mistakes in a rig, an unknown clip is logged and not thrown.
    expectsFaults = true;
    skeleton.Play("Dance");
    EXPECT_THAT(logged, ElementsAre(HasSubstr("no clip \"Dance\"")));
}

struct AnimatorTest : EngineTest {
    AnimatorTest() {
        // The scale is set before the Animator is added, and it is the value that returns when the
        // door is disabled.
        leaf.SetLocalScale(4);
        animator =
            &door.AddComponent<Animator>([](Animator& made) { made.animation = Animation("TestDoor"); });
    }

    SceneObject& door = SceneObject::Create("Door");
    SceneObject& leaf = SceneObject::Create("Leaf", &door);
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ShowsItsStartClipAtOnceAndRestoresWhenDisabled) {
    EXPECT_EQ(door.GetComponent<OpacityGroup>()->alpha, 0);
    StepSeconds(0.5);
    EXPECT_NEAR(leaf.LocalScale().x, 2, 1e-3);
    door.SetActive(false);
    EXPECT_EQ(leaf.LocalScale().x, 4);
    EXPECT_EQ(door.GetComponent<OpacityGroup>()->alpha, 1);
    door.SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(leaf.LocalScale().x, 4);
}

TEST_F(AnimatorTest, ClipsAreRelativeToWhereCodePutsTheObject) {
    animator->Play("Knock");
    // An unknown name leaves Knock playing.
    animator->Play("Unknown");
    EXPECT_EQ(leaf.LocalPosition(), Vec2(10, 0));
    leaf.SetLocalPosition({0, 50});
    StepFrames();
    // Knock's offset of 10 is added to the new position, which gives (10, 50).
    EXPECT_EQ(leaf.LocalPosition(), Vec2(10, 50));
    StepSeconds(3);
    EXPECT_EQ(leaf.LocalPosition(), Vec2(0, 50));
    EXPECT_EQ(leaf.LocalRotation(), 30);
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(EngineTest, EverySkeletonAndAnimationLoads) {
    // Only the part up to the first slash is cut, so deeper folders stay in the name.
    const auto nameOf = [](const std::string& path) { return path.substr(path.find('/') + 1); };
    for (const std::string& path : Resources::List("Skeletons", ".json"))
        EXPECT_NO_THROW(SkeletonData{nameOf(path)});
    for (const std::string& path : Resources::List("Animations", ".json"))
        EXPECT_NO_THROW(Animation{nameOf(path)});
}

}  // namespace
