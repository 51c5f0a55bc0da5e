#pragma once

#include "engine/scene/Component.h"

/// The root of an interface. All that lies under it is measured in canvas units and is drawn in the order of
/// the hierarchy, at the canvas's sorting order. A canvas under no other keeps its object spread over the
/// main camera's view, so interface objects have world positions like any others.
class Canvas final : public Component {
public:
    /// The width of the view in canvas units. Its height follows from the view's shape.
    static constexpr float kWidth = 1080;

    int sortingOrder = 0;
    /// A canvas under another takes that one's order unless this is set.
    bool overrideSorting = false;
    /// Off for a piece of interface that stays where it is put in the world; give it a scale of 1/160.
    bool fitsView = true;

    Canvas();

    bool IsRoot() const;
    /// The outermost canvas above this one, or this one.
    Canvas& Root();
    /// Screen pixels in a canvas unit.
    static float ScaleFactor();

    /// Called by the cameras and the display whenever the view changes.
    static void FitAllToView();

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnGather(Gathering& gathering) override;
    void FitToView();

    bool isWatching_ = false;
    bool isFitting_ = false;
};
