/*
 * Runs emitters, trails and lines for a set time and judges them by their counts and by the
 * corners of what is drawn, four to a sprite. Emitters are read from JSON fields, and positions
 * are compared in art pixels, 160 to a world unit. The last test only parses gradients and
 * evaluates them halfway.
 */
#include "engine/core/Random.h"
#include "engine/data/Description.h"
#include "engine/effects/Line.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/Trail.h"
#include "support/Drawn.h"
#include "support/EngineTest.h"

namespace {

struct EffectsTest : EngineTest {
    static ParticleEmitter& Emitter(const std::string& fields, SceneObject* parent = nullptr) {
        // The fields are spliced in after a comma, so they must be one or more members without the
        // outer braces.
        const Document document = Document::Parse("emitter", R"({"sprites": ["ui/circle"], )" + fields + "}");
        return SceneObject::Create("Emitter", parent)
            .AddComponent<ParticleEmitter>(
                [&](ParticleEmitter& made) { Description::Of(made).Read(document.Root()); });
    }
    /// The middle of all that is drawn, in art pixels from the middle of the view.
    static Vec2 DrawnMiddle() {
        const std::vector<Vec2> corners = DrawnCorners();
        Vec2 sum{0};
        for (Vec2 corner : corners) sum += corner;
        // Corners are measured from the top left of a 1080 by 1920 view, so the middle is taken
        // off and y is turned to point up. Something must be drawn, or this divides by zero.
        return (sum / static_cast<float>(corners.size()) - Vec2{540, 960}) * Vec2{1, -1};
    }
};

TEST_F(EffectsTest, EmitsWhatItsFieldsAsk) {
    // The looped burst fires at 0, 0.4 and 0.8 seconds, 3 * 7 = 21. A rate of 21 for half a second
    // gives about 10. A prewarmed loop starts full, with 10 a second * 4 seconds of life = 40. The
    // huge rate stops at a cap of 500.
    const std::pair<std::string, int> afterOneSecond[] = {
        {R"("burst": 7, "life": 2)", 7},
        {R"("burst": 7, "life": 0.5)", 0},
        {R"("burst": 7, "life": 2, "delay": 1.5)", 0},
        {R"("burst": 7, "life": 2, "autoPlay": false)", 0},
        {R"("burst": 7, "life": 2, "duration": 0.4, "loop": true)", 21},
        {R"("rate": 21, "life": 2, "duration": 0.5)", 10},
        {R"("rate": 10, "life": 4, "loop": true, "prewarm": true)", 40},
        {R"("rate": 1e9, "life": 2)", 500},
    };
    for (const auto& [fields, count] : afterOneSecond) {
        ParticleEmitter& emitter = Emitter(fields);
        StepSeconds(1);
        EXPECT_NEAR(emitter.ParticleCount(), count, 1) << fields;
    }
}

TEST_F(EffectsTest, AnEffectLivesUntilItsChildrensLastParticleEnds) {
    ParticleEmitter& root = Emitter(R"("burst": 1, "life": 0.1)");
    ParticleEmitter& child = Emitter(R"("rate": 30, "loop": true, "life": 0.5)", &root.Object());
    StepSeconds(1);
    root.Stop();
    StepSeconds(0.25);
    // The root's own particle ended long ago; the child's youngest ones have half of their 0.5
    // seconds left.
    EXPECT_TRUE(root.IsAlive());
    StepSeconds(0.3);
    EXPECT_FALSE(root.IsAlive());

    root.Play();
    StepSeconds(0.2);
    EXPECT_GT(child.ParticleCount(), 0);
    // Clearing takes the particles of the children as well but does not stop them from emitting.
    root.Clear();
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_TRUE(child.IsEmitting());
}

TEST_F(EffectsTest, ParticlesLeaveTheChanceOfTheRulesAlone) {
    // A copy of the generator. Both give the same next value only if the emitter drew nothing from
    // the original, although its range of life calls for a random choice.
    Random untouched = Random::Rules();
    Emitter(R"("burst": 9, "life": [1, 2])");
    StepFrames();
    EXPECT_EQ(Random::Rules().Value(), untouched.Value());
}

TEST_F(EffectsTest, OnlyParticlesInTheWorldStayBehind) {
    for (const bool inWorld : {true, false}) {
        ParticleEmitter& emitter = Emitter(R"("burst": 1, "life": 2, "speed": 100, "arc": 0)");
        emitter.inWorld = inWorld;
        emitter.Object().SetPosition({1, 0});
        StepFrames(61);
        emitter.Object().SetPosition({2, 0});
        // The particle starts at x = 1, which is 160 pixels, and rises 100. Moving the emitter to
        // x = 2 carries it to 320 only if it is not in the world.
        EXPECT_NEAR(glm::distance(DrawnMiddle(), {inWorld ? 160 : 320, 100}), 0, 0.5);
        emitter.Object().Destroy();
    }
}

TEST_F(EffectsTest, AFastEmitterSpreadsItsParticlesAlongItsWay) {
    ParticleEmitter& emitter = Emitter(R"("spacing": 15.9, "inWorld": true)");
    StepFrames();
    emitter.Object().SetPosition({1, 0});
    StepFrames();
    // One unit is 160 pixels, and 160 / 15.9 leaves room for 10 steps. Particles at 15.9, 31.8 and
    // so on up to 159 have their middle near 88.
    EXPECT_EQ(emitter.ParticleCount(), 10);
    EXPECT_NEAR(DrawnMiddle().x, 88, 1);
}

TEST_F(EffectsTest, ATrailRunsOutOnceItsObjectRests) {
    auto& trail = Make<Trail>();
    for (int frame = 0; frame < 10; ++frame) {
        trail.Object().SetPosition({0, 0.1f * static_cast<float>(frame)});
        StepFrames();
    }
    // Ten positions are joined by nine pieces of four corners each.
    EXPECT_EQ(DrawnCorners().size(), 9 * 4u);
    StepSeconds(trail.life + 0.02);
    EXPECT_EQ(trail.PointCount(), 0);

    trail.Object().SetPosition({3, 3});
    // Must come after the move, so that the old place is forgotten and no piece joins it to the
    // new one.
    trail.Clear();
    StepFrames();
    EXPECT_EQ(trail.PointCount(), 0) << "a leap leaves no streak";
}

TEST_F(EffectsTest, ALineKeepsItsSpacingRoundACorner) {
    auto& line = Make<Line>();
    line.sprite = Sprite("ui/circle");
    // The repeated point makes a stretch of no length, which must neither add a sprite nor upset
    // the spacing.
    line.points = {{0, 0}, {1.25f, 0}, {1.25f, 0}, {1.25f, 1}};
    line.spacing = 160;
    EXPECT_EQ(DrawnCorners().size(), 3 * 4u);
    // The line is 200 + 160 pixels long, so sprites sit at 0, 160 and 320. The last is 120 past
    // the corner, at (200, 120).
    EXPECT_NEAR(glm::distance(DrawnMiddle(), Vec2{0 + 160 + 200, 120} / 3.0f), 0, 0.5);
}

TEST(Gradient, ReadsEachOfItsForms) {
    const auto middleOf = [](const char* text) {
        return Document::Parse("g", text).Root().As<Gradient>().Evaluate(0.5f);
    };
    EXPECT_EQ(middleOf(R"("#000000")"), kBlack);
    EXPECT_EQ(middleOf(R"(["#ffffff", "#000000", "#ffffff"])"), kBlack);
    // Halfway between the stops at 0.25 and 0.75, alpha has fallen from 1 to 0.5.
    EXPECT_EQ(middleOf(R"([[0.25, "#ffffff"], [0.75, "#ffffff00"]])"), kWhite.WithAlpha(0.5f));
    EXPECT_THROW(middleOf("[]"), DataError);
}

}  // namespace
