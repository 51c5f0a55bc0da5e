#pragma once

#include "engine/core/Math.h"

class b2Body;
class SceneObject;

/// Owns a body of the simulation and keeps it where a scene object is.
class BodyLink {
public:
    BodyLink() = default;
    BodyLink(const BodyLink&) = delete;
    BodyLink& operator=(const BodyLink&) = delete;
    ~BodyLink() { Release(); }

    b2Body* Get() const { return body_; }
    /// Makes the body, a static one, when there is none; moves it when code has moved the object.
    b2Body& Follow(const SceneObject& object);
    /// Moves the object when the simulation has moved the body.
    void Lead(SceneObject& object);
    /// The body's fixtures and joints go with it.
    void Release();

private:
    void Remember(const SceneObject& object);

    b2Body* body_ = nullptr;
    // Where the two were when they last agreed.
    Affine objectPose_;
    Vec2 bodyPosition_{0};
    float bodyAngle_ = 0;
};
