#include "engine/window/SystemAlert.h"

#include <cstdio>

#include <SDL.h>

bool ShowSystemAlert(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0)
        return true;
    // No desktop to show it on, or a box that the desktop refused: standard error is all that is left.
    std::fprintf(stderr, "%s: no message box could be shown (%s)\n", title.c_str(), SDL_GetError());
    return false;
}
