#pragma once

#include "engine/graphics/CameraView.h"
#include "engine/scene/Component.h"

/// Shows the part of the world around its object. The newest camera that is switched on is the main one, and
/// only that one draws.
class Camera final : public Component {
public:
    static constexpr Color kDefaultBackground = Color::FromRgb(0x1c1050);

    Color backgroundColor = kDefaultBackground;

    Camera();

    /// Null in a scene without a camera.
    static Camera* Main();
    /// The main camera's view; without one, a view around the origin that is 1080 art pixels wide.
    static CameraView MainView();

    /// Half the height that it shows, in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    /// The part of the screen that it fills, from 0 to 1.
    const Rect& Viewport() const { return viewport_; }
    void SetViewport(const Rect& viewport);
    /// Width over height.
    float Aspect() const;

    CameraView View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View().WorldToScreen(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return View().ScreenToWorld(point); }
    Vec2 WorldToViewport(Vec2 point) const { return View().WorldToViewport(point); }
    Vec2 ViewportToWorld(Vec2 point) const { return View().ViewportToWorld(point); }
    Vec2 ScreenToViewport(Vec2 point) const { return View().ScreenToViewport(point); }
    Vec2 ViewportToScreen(Vec2 point) const { return View().ViewportToScreen(point); }

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Rect ScreenRect() const;

    float orthographicSize_ = 6;
    Rect viewport_{0, 0, 1, 1};
};
