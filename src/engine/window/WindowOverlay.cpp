/*
 * Holds the current overlay in one global slot that `Install` overwrites and `Current` reads.
 */
#include "engine/window/WindowOverlay.h"

#include "engine/core/Global.h"

namespace {

Global<std::shared_ptr<WindowOverlay>> installed;

}  // namespace

void WindowOverlay::Install(std::shared_ptr<WindowOverlay> overlay) {
    *installed = std::move(overlay);
}

// Returns shared ownership, so the overlay outlives a replacement while the caller holds it.
std::shared_ptr<WindowOverlay> WindowOverlay::Current() {
    return *installed;
}
