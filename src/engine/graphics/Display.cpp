/*
 * Holds the window's size, the view cut from its middle and the insets of the safe area, and
 * converts points between window and view. SetWindowSize and SetSafeInsets refit the canvases
 * before raising the signal, so listeners find the new layout in place.
 */
#include "engine/graphics/Display.h"

#include "engine/core/Global.h"
#include "engine/graphics/Canvas.h"

namespace {

// Height over width.
constexpr double kStoutestShape = 16.0 / 9;
constexpr double kSlimmestShape = 21.0 / 9;

struct DisplayState {
    Vec2 window{1080, 1920};
    Vec2 view = window;
    Vec2 lowerInsets{0}, upperInsets{0};
    Signal<> resized;
};
Global<DisplayState> display;

void Announce() {
    Canvas::FitAllToView();
    display->resized.Invoke();
}

}  // namespace

int Display::Width() {
    return static_cast<int>(display->view.x);
}

int Display::Height() {
    return static_cast<int>(display->view.y);
}

Vec2 Display::Size() {
    return display->view;
}

Rect Display::SafeArea() {
    return Rect::FromCorners(display->lowerInsets, display->view - display->upperInsets);
}

Signal<>& Display::Resized() {
    return display->resized;
}

void Display::SetWindowSize(int width, int height) {
    // The least window, 2 by 2, still gives a view of 1 by 2, so nothing divides by a zero size.
    display->window = glm::max(Vec2{width, height}, Vec2{2});
    // The widest view for this height and the tallest for this width. A window of 1920 by 1080
    // allows 607 by 4480, so the view is 607 by 1080. The small addition keeps a quotient that
    // falls just under a whole number from losing a pixel.
    const Vec2 most{std::floor(display->window.y / kStoutestShape + 1e-6),
                    std::round(display->window.x * kSlimmestShape)};
    const Vec2 view = glm::min(display->window, most);
    // A new window size that leaves the view's size alone is not announced.
    if (std::exchange(display->view, view) != view) Announce();
}

Vec2 Display::WindowSize() {
    return display->window;
}

Rect Display::ViewInWindow() {
    const Vec2 corner = glm::floor((display->window - display->view) / 2.0f);
    return Rect::FromCorners(corner, corner + display->view);
}

Vec2 Display::WindowToScreen(Vec2 point) {
    const Rect view = ViewInWindow();
    // The window's y runs down and the screen's runs up, so y is measured from the view's lower
    // edge.
    return {point.x - view.x, view.Max().y - point.y};
}

Vec2 Display::ScreenToWindow(Vec2 point) {
    const Rect view = ViewInWindow();
    return {view.x + point.x, view.Max().y - point.y};
}

void Display::SetSafeInsets(float left, float top, float right, float bottom) {
    display->lowerInsets = {left, bottom};
    display->upperInsets = {right, top};
    Announce();
}
