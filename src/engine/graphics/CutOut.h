#pragma once

#include <vector>

#include "engine/graphics/Graphic.h"

enum class HoleShape { Circle, Rectangle };

/// A hole in the CutOut above it, over its own object's rectangle.
class CutOutHole final : public Component {
public:
    HoleShape shape = HoleShape::Circle;
    Ref<SceneObject> target;
    /// Fits itself to the target again late in every frame.
    bool followsTarget = true;

    /// Makes `object` the target, and takes its place and size at a local scale of 1.
    void FitTo(SceneObject& object);
    bool Contains(Vec2 worldPoint) const;

    void Describe(Description& d) override;

private:
    void OnLateUpdate() override;
};

/// A dim sheet over its object's rectangle, with a soft hole for each CutOutHole below it. It blocks touches
/// everywhere but in the holes.
class CutOut final : public Graphic {
public:
    CutOut();

    bool Contains(Vec2 worldPoint) const override;
    void Draw(DrawList& list) override;

private:
    std::vector<CutOutHole*> Holes() const;
};
