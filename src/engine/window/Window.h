#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/DrawList.h"

union SDL_Event;
struct SDL_Window;
class Renderer;

struct WindowOptions {
    /// Draws the same pixels without a display, at whatever size Display has been given.
    bool isOffscreen = false;
    /// On a display. Left at 0, the window takes a phone's shape and most of the display's height.
    int width = 0, height = 0;
    /// When set, it is given the room that the display has for a window and chooses the size in its place.
    std::function<glm::ivec2(glm::ivec2 room)> sizeInRoom{};
    std::string title{};
};

/// Where the running scene is drawn, and where the player's input comes from. There is one at a time.
class Window {
public:
    /// Throws, with a message for the user, when there is no display.
    explicit Window(WindowOptions options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Draws the scene as it stands, and shows it.
    void Draw();
    /// Draws the scene, and gives the window's pixels.
    Pixmap Capture();
    /// Writes a PNG; throws when it cannot.
    void Screenshot(const std::filesystem::path& file);
    /// Of the last frame drawn.
    int DrawCalls() const;
    const DrawList& Drawn() const { return scene_; }

    void SetIcon(const Sprite& icon);

    /// Passes what has happened on to Input, Display and Application.
    void HandleEvents();
    /// The same, after sleeping until something happens.
    void WaitForEvents();
    bool IsMinimized() const { return isMinimized_; }
    /// How many times a second the display lets Draw return, or 0 when it does not hold it up.
    int RefreshRate() const;

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
    };

    void Open(glm::ivec2 size);
    void Render();
    void ReportSize();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleInput(const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;

    WindowOptions options_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<Renderer> renderer_;
    DrawList scene_, backdrop_;
    bool isMinimized_ = false;
};
