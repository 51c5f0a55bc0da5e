#pragma once

#include <string>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Component.h"

/// What the graphics that name the same material share.
struct Material {
    static constexpr int kDefaultRenderQueue = 3000;

    /// Among graphics of one sorting order, a higher queue is drawn later.
    int renderQueue = kDefaultRenderQueue;
};

/// The base of everything that draws. Fields may be changed at any time; each frame is drawn afresh.
class Graphic : public Component {
public:
    Color color = kWhite;
    Blend blend = Blend::Normal;
    /// Higher is drawn later; equal ones follow the hierarchy. Under a canvas, the canvas's order holds.
    int sortingOrder = 0;
    /// Whether a touch on it stops here.
    bool blocksTouches = false;
    /// The name of its material, if it has one.
    std::string material;

    /// Null without a material.
    Material* SharedMaterial() const;

    /// The length of an art pixel in its object's own units: 1 under a canvas, 1/160 outside.
    float UnitsPerPixel() const;
    /// What it covers, in its object's own space: that object's rectangle, unless overridden.
    virtual Rect LocalBounds() const { return Object().LocalRect(); }
    Rect WorldBounds() const { return Object().LocalToWorld().Apply(LocalBounds()); }
    virtual bool Contains(Vec2 worldPoint) const;

    /// Adds its triangles. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    void Describe(Description& d) override;

protected:
    /// While drawing: from art pixels around its object's origin to the world.
    Affine ArtToWorld(const DrawList& list) const;

private:
    void OnGather(Gathering& gathering) override;
};
