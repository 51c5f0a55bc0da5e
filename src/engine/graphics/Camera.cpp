/*
 * Keeps a list of the cameras, picks the main one and turns its position, size and viewport into
 * the view that drawing and canvases use. Changes made through the setters, by moving the object
 * or by switching the component refit the canvases, which take their shape from the main view.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Global.h"
#include "engine/data/Description.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Sprite.h"

REGISTER_COMPONENT(Camera);

namespace {

constexpr float kSmallestSize = 1e-3f;

Global<std::vector<Ref<Camera>>> cameras;

}  // namespace

// A camera is listed before any hook runs, so that the rest of its scene can use it while being created.
Camera::Camera() {
    // Entries of destroyed cameras are dropped here, when another is made; until then Main skips
    // them.
    std::erase_if(*cameras, [](const Ref<Camera>& camera) { return !camera; });
    cameras->push_back(this);
}

Camera* Camera::Main() {
    for (auto camera = cameras->rbegin(); camera != cameras->rend(); ++camera) {
        if (*camera && (*camera)->IsEnabled() && (*camera)->Object().IsActiveInScene()) return *camera;
    }
    return nullptr;
}

CameraView Camera::MainView() {
    if (const Camera* camera = Main()) return camera->View();
    const Vec2 screen = Display::Size();
    const Vec2 world = screen * (Canvas::kWidth / kPixelsPerUnit / screen.x);
    return {Rect::Around(Vec2{0}, world), Rect::FromCorners(Vec2{0}, screen)};
}

void Camera::SetOrthographicSize(float size) {
    orthographicSize_ = size;
    Canvas::FitAllToView();
}

void Camera::SetViewport(const Rect& viewport) {
    viewport_ = viewport;
    Canvas::FitAllToView();
}

Rect Camera::ScreenRect() const {
    // At least one pixel each way, so that Aspect and the view's conversions do not divide by
    // zero.
    const Vec2 min = viewport_.Min() * Display::Size();
    return Rect::FromCorners(min, glm::max(viewport_.Max() * Display::Size(), min + 1.0f));
}

float Camera::Aspect() const {
    const Rect screen = ScreenRect();
    return screen.width / screen.height;
}

CameraView Camera::View() const {
    // With size 6 on a full screen of 1080 by 1920, the height is 12 and the width 12 * 0.5625 =
    // 6.75.
    const float height = 2 * std::max(orthographicSize_, kSmallestSize);
    return {Rect::Around(Object().Position(), {height * Aspect(), height}), ScreenRect()};
}

void Camera::Describe(Description& d) {
    d.Field("orthographicSize", orthographicSize_);
    d.Field("viewport", viewport_);
    d.Field("backgroundColor", backgroundColor);
}

void Camera::OnCreate() {
    Object().WatchMoves(&Canvas::FitAllToView);
}

void Camera::OnEnable() {
    Canvas::FitAllToView();
}

void Camera::OnDisable() {
    Canvas::FitAllToView();
}
