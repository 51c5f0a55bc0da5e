#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

class Collider;

struct RayHit {
    Collider* collider;
    Vec2 point;
    float distance;
};

/// The simulation, and questions to it. Answers take in whatever code has moved or switched since the last
/// step. `Resources/physics.json` gives the gravity and says which layers meet.
namespace Physics {

/// Further than anything in a scene.
inline constexpr float kUnlimited = 1000;

/// Names of layers; none means all.
using Layers = std::initializer_list<std::string_view>;

/// The first collider or trigger along a ray. One that holds the origin is hit there.
std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float distance = kUnlimited, Layers layers = {});
/// The collider at a point of the world; of several, the one whose object is nearest.
Collider* ColliderAt(Vec2 point, Layers layers = {});

/// Simulates one Clock::kStep, and then tells the listeners what touched.
void Step();

}  // namespace Physics
