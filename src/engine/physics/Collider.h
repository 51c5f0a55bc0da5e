#pragma once

#include <functional>

#include "engine/physics/BodyLink.h"
#include "engine/scene/Component.h"

class b2Fixture;
class b2Shape;
class Body;

/// A shape that bodies and rays can hit, on its object's layer. It belongs to the Body on the same object;
/// without one it is fixed, and goes wherever its object goes. Switch it with SetEnabled. Its measures are in
/// the object's own units, so it works under a canvas too.
class Collider : public Component {
public:
    Vec2 offset{0};
    /// A trigger reports what enters it, and stops nothing.
    bool isTrigger = false;
    /// 0 to 1; of two that meet, the bouncier counts.
    float bounciness = 0;
    float friction = 0.2f;

    /// The upright box around it in the world.
    Rect Bounds() const { return Object().LocalToWorld().Apply(LocalBounds()); }

    void Describe(Description& d) override;

protected:
    using ShapeUser = std::function<void(const b2Shape&)>;

    virtual Rect LocalBounds() const = 0;
    /// Hands over its shape, at the object's scale in the world.
    virtual void MakeShape(Vec2 scale, const ShapeUser& use) const = 0;

private:
    friend class Body;
    friend class Simulation;

    /// What the fixture was made from.
    struct Recipe {
        Rect bounds;
        Vec2 scale{0};
        int layer = 0;
        bool isTrigger = false;

        bool Matches(const Recipe& other) const;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Sync();
    void Build(const Recipe& recipe);
    void Release();

    Ref<Body> body_;
    BodyLink ownBody_;
    b2Fixture* fixture_ = nullptr;
    Recipe recipe_;
};

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    void Describe(Description& d) override;

private:
    Rect LocalBounds() const override { return Rect::Around(offset, Vec2{2 * radius}); }
    void MakeShape(Vec2 scale, const ShapeUser& use) const override;
};

class BoxCollider final : public Collider {
public:
    /// Left at zero, the box is the object's own rectangle.
    Vec2 size{0};

    void Describe(Description& d) override;

private:
    Rect LocalBounds() const override;
    void MakeShape(Vec2 scale, const ShapeUser& use) const override;
};

/// A straight line, solid from both sides.
class EdgeCollider final : public Collider {
public:
    Vec2 from{-0.5f, 0};
    Vec2 to{0.5f, 0};

    void Describe(Description& d) override;

private:
    Rect LocalBounds() const override;
    void MakeShape(Vec2 scale, const ShapeUser& use) const override;
};
