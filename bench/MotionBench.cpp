/*
 * Times the engine's step under three loads: bodies hanging at rest on springs, the same bodies
 * with their anchors in motion, and particle emitters. HangBubbles builds the scene for the first
 * two and returns the anchors, so that a caller can move them. It needs an Engine to exist
 * already, and the building is done before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/VerticalSpring.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kBubbles = 400;
constexpr int kColumns = 11;
constexpr float kBubbleWidth = 0.6f;

/// A tall board's worth of bodies on springs.
std::vector<SceneObject*> HangBubbles() {
    std::vector<SceneObject*> anchors;
    for (int i = 0; i < kBubbles; ++i) {
        SceneObject& anchor = *anchors.emplace_back(&SceneObject::Create("Anchor"));
        // Item 25 is in column 3 of row 2, at (1.8, 1.2). The 400 fill 36 rows and leave four for
        // the last.
        anchor.SetPosition(Vec2(i % kColumns, i / kColumns) * kBubbleWidth);
        anchor.AddComponent<Body>().type = BodyType::Kinematic;
        SceneObject& ball = SceneObject::Create("Ball", &anchor);
        ball.SetLayer(LayerNumber("Bubble"));
        // Half the spacing, so neighbouring circles just touch where they are hung.
        ball.AddComponent<CircleCollider>().radius = kBubbleWidth / 2;
        anchor.AddComponent<VerticalSpring>().hanging = &ball.AddComponent<Body>();
    }
    return anchors;
}

void StepOf400BubblesAtRest(benchmark::State& state) {
    Engine engine;
    HangBubbles();
    for (auto _ : state) engine.Step(Clock::kStep);
}
BENCHMARK(StepOf400BubblesAtRest)->Unit(benchmark::kMicrosecond);

void StepOf400BubblesScrolling(benchmark::State& state) {
    Engine engine;
    // Only the anchors are tweened; each has its ball as a child and on its spring.
    for (SceneObject* anchor : HangBubbles()) Tweens::MoveBy(*anchor, {0, 3}, 0.5f).Yoyo();
    for (auto _ : state) engine.Step(Clock::kStep);
}
BENCHMARK(StepOf400BubblesScrolling)->Unit(benchmark::kMicrosecond);

void StepOf2000Particles(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 40; ++i) {
        auto& emitter = SceneObject::Create("Fountain").AddComponent<ParticleEmitter>();
        emitter.sprites = {Sprite("ui/sparkle")};
        // Forty emitters at a rate of 50 make up the 2000 in the benchmark's name.
        emitter.rate = 50;
        emitter.loop = true;
    }
    for (auto _ : state) engine.Step(Clock::kStep);
}
BENCHMARK(StepOf2000Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
