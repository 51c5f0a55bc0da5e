/*
 * Measures frames with 300 sprites in motion, once through a real window and once only as far as
 * the draw list, and the cost of a label whose text keeps changing. The sprites are moved by a
 * component that runs in the engine's step, so each step changes what is drawn next. In the
 * windowed case DrawingRace does the drawing and sets it beside a bare SDL loop.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/SpriteGraphic.h"
#include "engine/text/Label.h"
#include "support/DrawingRace.h"
#include "support/Timing.h"
#include "support/WindowSize.h"

namespace {

constexpr int kSpriteCount = 300;
constexpr int kColumns = 12;
constexpr std::string_view kBubble = "board/bubble_red";

/// In world units.
Vec2 PlaceOf(int index, int64_t frame) {
    // Integer division gives 25 rows of 12 about the origin: index 0 is at (-5.5, -12) before
    // scaling and (-2.75, -5.28) after.
    const Vec2 home = Vec2{index % kColumns - 5.5f, index / kColumns - 12} * Vec2{0.5f, 0.44f};
    // The offset of 17 per index keeps neighbours out of step with each other.
    return home + 0.2f * Direction(static_cast<float>(frame * 3 + int64_t{index} * 17));
}

class Drifter final : public Component {
public:
    int index = 0;

private:
    // The place is worked out afresh from the frame number, so no rounding error builds up.
    void OnUpdate() override { Object().SetLocalPosition(PlaceOf(index, Clock::Frame())); }
};

void AddDrifters() {
    for (int i = 0; i < kSpriteCount; ++i) {
        SceneObject& object = SceneObject::Create("Bubble");
        object.AddComponent<SpriteGraphic>().sprite = Sprite(kBubble);
        object.AddComponent<Drifter>().index = i;
    }
}

/// A whole frame of the engine: step, gather, batch and draw.
void MovingSprites(benchmark::State& state) {
    Engine engine;
    Display::SetWindowSize(kWindowWidth, kWindowHeight);
    AddDrifters();
    // Made after the sprites, because its constructor draws one uncounted frame that takes the
    // first uploads of their pictures.
    DrawingRace race;
    for (auto _ : state) race.RunFrame(SecondsOf([&] { engine.Step(Clock::kStep); }));
    race.Report(state);
}
BENCHMARK(MovingSprites)->Iterations(300)->Unit(benchmark::kMillisecond);

/// The same, short of SDL: what the engine itself adds to a frame.
void MovingSpritesEngineShare(benchmark::State& state) {
    Engine engine;
    AddDrifters();
    DrawList list;
    for (auto _ : state) {
        engine.Step(Clock::kStep);
        DrawOrder::DrawScene(list);
    }
}
BENCHMARK(MovingSpritesEngineShare)->Unit(benchmark::kMicrosecond);

/// Laying out and batching an outlined score that changes in every frame.
void CountingLabel(benchmark::State& state) {
    Engine engine;
    SceneObject& object = SceneObject::Create("Score");
    object.SetSize({2, 0.5f});
    Label& label = object.AddComponent<Label>();
    label.outline = kBlack;
    DrawList list;
    int score = 10'000;
    for (auto _ : state) {
        // The texts run from 10001 and gain a sixth digit at the 90,000th iteration.
        label.SetText(std::to_string(++score));
        DrawOrder::DrawScene(list);
    }
}
BENCHMARK(CountingLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
