#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Owned.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Page.h"
#include "engine/graphics/SpriteGraphic.h"
#include "engine/text/Label.h"
#include "engine/window/Renderer.h"
#include "engine/window/Window.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kSpriteCount = 300;
constexpr int kColumns = 12;
constexpr std::string_view kBubble = "board/bubble_red";

/// In world units.
Vec2 PlaceOf(int index, int64_t frame) {
    const Vec2 home = Vec2{index % kColumns - 5.5f, index / kColumns - 12} * Vec2{0.5f, 0.44f};
    return home + 0.2f * Direction(static_cast<float>(frame * 3 + index * 17));
}

class Drifter final : public Component {
public:
    int index = 0;

private:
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
    Display::SetWindowSize(kWidth, kHeight);
    Window window({.isOffscreen = true});
    AddDrifters();
    window.Draw();
    for (auto _ : state) {
        engine.Step(Clock::kStep);
        window.Draw();
    }
    state.counters["draw_calls"] = window.DrawCalls();
}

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

void AddBareQuad(const Sprite::Cut& cut, Vec2 place, std::vector<SDL_Vertex>& vertices) {
    constexpr float kScale = kWidth / Canvas::kWidth;
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        const Vec2 at = (place * kPixelsPerUnit + (corner - 0.5f) * cut.size) * kScale;
        const Vec2 uv = glm::mix(cut.lowerLeft, cut.upperRight, corner);
        vertices.push_back(
            {{kWidth / 2.0f + at.x, kHeight / 2.0f - at.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
    }
}

/// The yardstick for MovingSprites: the same quads from the same texture, in one call to SDL.
void MovingSpritesBareSdl(benchmark::State& state) {
    const Sprite::Cut cut = Sprite(kBubble).GetCut();
    const Pixmap page = cut.page->Load();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    {
        const Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0));
        const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
        SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, page.width, page.height);
        SDL_UpdateTexture(texture, nullptr, page.pixels.data(), page.width * int{sizeof(Rgba)});
        SDL_SetTextureBlendMode(texture, PremultipliedBlendMode());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

        std::vector<SDL_Vertex> vertices;
        int64_t frame = 0;
        const auto drawFrame = [&] {
            vertices.clear();
            for (int i = 0; i < kSpriteCount; ++i) AddBareQuad(cut, PlaceOf(i, frame), vertices);
            SDL_RenderClear(renderer.get());
            SDL_RenderGeometry(renderer.get(), texture, vertices.data(), int(vertices.size()), nullptr, 0);
            const SDL_Rect corner{0, 0, 1, 1};
            Rgba pixel;
            SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
            SDL_RenderPresent(renderer.get());
            ++frame;
        };
        drawFrame();
        for (auto _ : state) drawFrame();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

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
        label.SetText(std::to_string(++score));
        DrawOrder::DrawScene(list);
    }
}

}  // namespace

BENCHMARK(MovingSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MovingSpritesBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MovingSpritesEngineShare)->Unit(benchmark::kMillisecond);
BENCHMARK(CountingLabel)->Unit(benchmark::kMillisecond);
