/*
 * Turns SDL's events into calls on Input, Display and Application, and keeps the flag by which the
 * main loop pauses. The overlay is offered an event first, but quitting, window changes and a
 * device reset are handled even if it takes them; pointer, wheel and key input then stays from the
 * game.
 */
#include "engine/Application.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "engine/window/Renderer.h"
#include "engine/window/Window.h"
#include "engine/window/WindowOverlay.h"

void Window::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Until an offscreen window is first drawn there is no renderer, which the handlers rely
        // on. The queue is emptied all the same.
        if (renderer_) Handle(event);
    }
}

void Window::WaitForEvents() {
    // A signal does not wake SDL, so a request to quit is looked for now and then.
    constexpr int kLongestSleepMilliseconds = 500;
    // Given null, SDL leaves the event in the queue, where HandleEvents finds it.
    SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
    HandleEvents();
}

void Window::Handle(const SDL_Event& event) {
    const auto overlay = WindowOverlay::Current();
    const bool isTaken = overlay && overlay->TakeEvent(event);
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        // With the entries gone, the next draw uploads whole pages rather than just their changes.
        case SDL_RENDER_DEVICE_RESET: return renderer_->ForgetPages();
        default: break;
    }
    if (!isTaken) return HandleInput(event);
    // The press may have reached the game before the overlay took the release; without this it
    // would stay held.
    if (event.type == SDL_MOUSEBUTTONUP) Input::Cancel();
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return ReportSize();
        // The release may go to another window, so a press under way is given up.
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Cancel();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: isMinimized_ = true; return Input::Cancel();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED: isMinimized_ = false; return;
        default: return;
    }
}

// SDL reports the first finger on a touch screen as the mouse's left button.
void Window::HandleInput(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        Input::ReportMove(ToScreen(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 point = ToScreen(event.button.x, event.button.y);
        // A press on the bars is ignored. Moves and releases are not filtered, so a drag may leave
        // the view and still end.
        if (Rect::FromCorners(Vec2{0}, Display::Size()).Contains(point)) Input::ReportPress(point);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        Input::ReportRelease(ToScreen(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::ReportWheel(event.wheel.preciseY);
    } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) Input::ReportBack();
        if (event.key.keysym.sym == SDLK_F1) Input::ReportShortcut();
    }
}

// On a high-density display, the window has more pixels than its events count.
Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 points{1};
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    // The half aims at the middle of a point: with 400 points across 800 pixels, x = 10 becomes
    // 10.5 * 800 / 400 = 21.
    return Display::WindowToScreen((Vec2{x, y} + 0.5f) * Display::WindowSize() / Vec2{points});
}
