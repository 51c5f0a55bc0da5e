#pragma once

#include <memory>

union SDL_Event;
struct SDL_Renderer;

/// Something that lies over the game in its window and has first pick of the input, as a developer panel
/// does.
class WindowOverlay {
public:
    virtual ~WindowOverlay() = default;

    /// Takes the place of the one before, until the engine ends. Null removes it.
    static void Install(std::shared_ptr<WindowOverlay> overlay);
    static std::shared_ptr<WindowOverlay> Current();

    /// True when the game is not to see this key or pointer event.
    virtual bool TakeEvent(const SDL_Event& event) = 0;
    /// After the game has been drawn, over the whole window.
    virtual void Draw(SDL_Renderer& renderer) = 0;
};
