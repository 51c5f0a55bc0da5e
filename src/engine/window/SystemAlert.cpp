#include "engine/window/SystemAlert.h"

#include <SDL.h>

void ShowSystemAlert(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}
