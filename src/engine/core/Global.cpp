#include "engine/core/Global.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& Made() {
    static std::vector<std::function<void()>> made;
    return made;
}

std::vector<void (*)()>& Hooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

}  // namespace

void detail::ForgetOnNextReset(std::function<void()> forget) {
    Made().push_back(std::move(forget));
}

ResetHook::ResetHook(void (*reset)()) {
    Hooks().push_back(reset);
}

void ResetGlobals() {
    for (const auto reset : Hooks()) reset();
    // A destructor may use, and so make again, state that was already forgotten.
    while (!Made().empty()) {
        const auto forget = std::move(Made().back());
        Made().pop_back();
        forget();
    }
}
