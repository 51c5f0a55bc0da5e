#pragma once

#include "engine/scene/Component.h"

enum class SafeAreaMethodType { CanvasBased, CameraBased };

/// The moments at which a SafeAreaController fits, as bits.
struct AreaUpdateTiming {
    enum Bit {
        OnReciveMessage = 1,
        Created = 2,
        Enabled = 4,
        Started = 8,
        EveryFrame = 16,
        EveryPhysicsStep = 32
    };
};

/// On a screen's root canvas: fits the canvases under it, or the scene's cameras, to the device's safe area.
class SafeAreaController final : public Component {
public:
    /// In pixels; 0 until a controller has asked for it.
    static inline int navigationBarHeight = 0;

    SafeAreaMethodType ControlType = SafeAreaMethodType::CanvasBased;
    /// Also keeps clear of the system's navigation bar.
    bool addSoftkeyArea = false;
    /// AreaUpdateTiming bits.
    int UpdateTimming = AreaUpdateTiming::Created;

    void UpdateSafeArea();
    bool HaveMask(int mask) const { return (UpdateTimming & mask) != 0; }
    static Rect Offset() { return {0, 0, 0, static_cast<float>(navigationBarHeight)}; }

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateAt(AreaUpdateTiming::Enabled); }
    void OnStart() override { UpdateAt(AreaUpdateTiming::Started); }
    void OnUpdate() override { UpdateAt(AreaUpdateTiming::EveryFrame); }
    void OnFixedUpdate() override { UpdateAt(AreaUpdateTiming::EveryPhysicsStep); }
    void UpdateAt(AreaUpdateTiming::Bit moment);
};

/// On a canvas under a SafeAreaController.
class CanvasPropertyOverrider final : public Component {
public:
    bool isSafeCanvas = true;
    int additionalSortingOrder = 0;

    /// `offset` holds further margins in pixels: left as x, top as y, right as width, bottom as height.
    void UpdateCanvasProperty(int rootSortingOrder, const Rect& offset);

    void Describe(Description& d) override;
};

/// On a camera that a SafeAreaController fits.
class CameraPropertyOverrider final : public Component {
public:
    bool isSafeAreaCamera = true;
    bool useFullSize = true;

    void UpdateCameraProperty();
    /// The camera's viewport.
    Rect RectSize() const;
    /// The viewport that keeps the camera inside the safe area.
    Rect SafeSize() const;

    void Describe(Description& d) override;
};
