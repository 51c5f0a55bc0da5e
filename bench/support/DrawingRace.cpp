/*
 * Draws each frame twice, by the game's window and by a plain SDL renderer that is given the same
 * batches, and adds up the seconds of both. The difference is what the engine costs beyond SDL.
 * RunFrame lets the window draw first, because the bare side replays the batches which that leaves
 * behind, and Report gives the averages.
 */
#include "support/DrawingRace.h"

#include "engine/graphics/Page.h"
#include "engine/window/Renderer.h"
#include "support/Timing.h"
#include "support/WindowSize.h"

DrawingRace::DrawingRace()
    : bareWindow_(SDL_CreateWindow("", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL)),
      bareRenderer_(SDL_CreateRenderer(bareWindow_.get(), -1, 0)) {
    // An uncounted first frame takes the initial uploads and other first-time work; then the sums
    // start from zero.
    RunFrame(0);
    gameSeconds_ = bareSeconds_ = frames_ = 0;
}

void DrawingRace::RunFrame(double stepSeconds) {
    gameSeconds_ += stepSeconds + SecondsOf([this] { window_.Draw(); });
    // Done between the two timings, so that neither side is charged for the copies made for the
    // bare renderer.
    for (const DrawList::Batch& batch : window_.Drawn().Batches()) Upload(batch.page);
    bareSeconds_ += SecondsOf([this] { DrawBare(); });
    mostDrawCalls_ = std::max(mostDrawCalls_, window_.DrawCalls());
    ++frames_;
}

void DrawingRace::Report(benchmark::State& state) const {
    // Needs a RunFrame since construction, as frames_ starts at zero.
    state.counters["game"] = gameSeconds_ / frames_;
    state.counters["bare"] = bareSeconds_ / frames_;
    state.counters["draw_calls"] = mostDrawCalls_;
}

void DrawingRace::Upload(const std::shared_ptr<Page>& page) {
    // The reference points into the map, so the assignment below fills the entry. A batch without
    // a page keeps a null texture, and a page seen before is not loaded again.
    SDL_Texture*& texture = textures_[page];
    if (texture || !page) return;
    const Pixmap picture = page->Load();
    texture = SDL_CreateTexture(bareRenderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                picture.width, picture.height);
    // The pitch is the length of a row in bytes, not in pixels.
    SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * int{sizeof(Rgba)});
    SDL_SetTextureBlendMode(texture, PremultipliedBlendMode());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

void DrawingRace::DrawBare() {
    SDL_Renderer* renderer = bareRenderer_.get();
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : window_.Drawn().Batches())
        DrawBatch(*renderer, textures_[batch.page], batch);
    // As the game's window does: asking for a pixel waits until the frame is finished.
    const SDL_Rect corner{0, 0, 1, 1};
    Rgba pixel;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    SDL_RenderPresent(renderer);
}
