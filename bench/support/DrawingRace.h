#pragma once

#include <map>
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/Owned.h"
#include "engine/window/Window.h"

/// Draws frames of the running game twice: through the game's window, and with nothing but SDL, from
/// vertices and textures that lie ready. The two take turns, so a busy machine slows both alike.
class DrawingRace {
public:
    DrawingRace();

    /// `stepSeconds`, which the game took to bring the frame about, count against it.
    void RunFrame(double stepSeconds);
    /// Sets the counters "game" and "bare", in seconds a frame, and "draw_calls", of the frame with most.
    void Report(benchmark::State& state) const;

private:
    void Upload(const std::shared_ptr<Page>& page);
    void DrawBare();

    Window window_{{.isOffscreen = true}};
    Owned<SDL_Window, SDL_DestroyWindow> bareWindow_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> bareRenderer_;
    std::map<std::shared_ptr<Page>, SDL_Texture*> textures_;
    double gameSeconds_ = 0, bareSeconds_ = 0;
    int frames_ = 0;
    int mostDrawCalls_ = 0;
};
