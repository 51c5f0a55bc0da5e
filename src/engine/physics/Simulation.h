#pragma once

// The Box2D side of the physics components. Only the source files of this folder include it.

#include <map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Body;
class Collider;
class VerticalSpring;

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// The components are the truth. Before each step and each question, Sync brings Box2D into line with them.
class Simulation final : b2ContactListener, b2DestructionListener {
public:
    /// The enabled components of one class, in the order in which they were enabled.
    template <class T>
    struct Roster : std::vector<T*> {
        void Add(T& member) { this->push_back(&member); }
        void Remove(T& member) { std::erase(*this, &member); }
    };

    static Simulation& Get();
    Simulation();

    void Sync();
    void Step();
    b2Filter FilterOf(int layer) const;

    b2World world{{0, 0}};
    Roster<Body> bodies;
    Roster<Collider> colliders;
    Roster<VerticalSpring> springs;

private:
    /// One collider's side of a contact that began during the step.
    struct Touch {
        Collider* self;
        Collider* other;
        Lifetime selfUse;
        Lifetime otherUse;
        Vec2 relativeVelocity;

        bool IsCurrent() const;
        void Deliver() const;
    };

    void BeginContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    std::map<int, b2Filter> filters_;
    std::vector<Touch> touches_;
};
