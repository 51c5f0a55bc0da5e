/*
 * Polls the pixel at the centre of the default X screen until it is, or is no longer, the screen's
 * black. The X connection is opened once by the constructor and shared by every look.
 */
#include "support/Monitor.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "engine/core/Owned.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 30s;
constexpr auto kGlance = 500us;

}  // namespace

struct Monitor::Connection {
    Owned<Display, XCloseDisplay> display{XOpenDisplay(nullptr)};

    bool IsLit() const {
        Screen* screen = XDefaultScreenOfDisplay(display.get());
        XImage* middle = XGetImage(display.get(), screen->root, screen->width / 2, screen->height / 2, 1, 1,
                                   XAllPlanes(), ZPixmap);
        const bool isLit = XGetPixel(middle, 0, 0) != screen->black_pixel;
        // Each look allocates a new image that the caller owns, so it is freed here and not at the
        // end of the wait.
        XDestroyImage(middle);
        return isLit;
    }
};

Monitor::Monitor() : connection_(std::make_unique<Connection>()) {
    if (!connection_->display) throw std::runtime_error("There is no display; bench.sh provides one");
}

// Defined here because unique_ptr can delete a Connection only where that type is complete.
Monitor::~Monitor() = default;

void Monitor::Await(bool isLit) const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Looks before checking the time, so a state that already holds returns at once.
    while (connection_->IsLit() != isLit) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(isLit ? "No window came up" : "The display is not empty");
        std::this_thread::sleep_for(kGlance);
    }
}
