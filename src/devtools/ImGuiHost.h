#pragma once

#include <deque>
#include <functional>

#include "engine/core/Math.h"

struct ImGuiContext;
union SDL_Event;
struct SDL_Renderer;

/// Runs Dear ImGui on SDL: it feeds it the window's events, and draws its vertex lists.
class ImGuiHost {
public:
    ImGuiHost();
    ImGuiHost(const ImGuiHost&) = delete;
    ImGuiHost& operator=(const ImGuiHost&) = delete;
    ~ImGuiHost();

    /// True for a touch that began on one of the windows, and for a key while a text is being typed.
    bool TakeEvent(const SDL_Event& event);
    void DrawFrame(SDL_Renderer& renderer, const std::function<void()>& drawWindows);

private:
    bool IsOverWindow(Vec2 point) const;
    void FeedInput();

    ImGuiContext* context_;
    /// ImGui looks at buttons once a frame, so presses wait here in order not to be missed. Each tells
    /// whether it has changed a button or key.
    std::deque<std::function<bool()>> pending_;
    Vec2 pointer_{-1};
    bool ownsPointer_ = false;
    double lastFrame_ = 0;
};
