/*
 * Answers point and ray questions from the Box2D world and passes the step on to Simulation.
 * ColliderAt first calls Simulation::Sync, so that the fixtures match the components; CastRay
 * starts with ColliderAt and needs no sync of its own. The two searches are Box2D callbacks that
 * skip other layers and keep the best hit so far.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Simulation.h"

namespace {

bool IsOn(const Collider& collider, Physics::Layers layers) {
    const auto isItsLayer = [&](std::string_view name) {
        return LayerNumber(name) == collider.Object().Layer();
    };
    return layers.size() == 0 || std::ranges::any_of(layers, isItsLayer);
}

struct PointSearch final : b2QueryCallback {
    PointSearch(Vec2 point, Physics::Layers layers) : point(point), layers(layers) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider& collider = ColliderOf(*fixture);
        if (!fixture->TestPoint(ToBox2D(point)) || !IsOn(collider, layers)) return true;
        // Compares the objects' positions, not the shapes' edges; on a tie the one reported first
        // stays.
        if (!nearest || DistanceTo(collider) < DistanceTo(*nearest)) nearest = &collider;
        return true;
    }
    float DistanceTo(const Collider& collider) const {
        return glm::distance(collider.Object().Position(), point);
    }

    Vec2 point;
    Physics::Layers layers;
    Collider* nearest = nullptr;
};

struct RaySearch final : b2RayCastCallback {
    // Box2D takes -1 to mean that this fixture is ignored and the ray goes on at its present
    // length.
    static constexpr float kPassThrough = -1;

    RaySearch(float length, Physics::Layers layers) : length(length), layers(layers) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float share) override {
        if (!IsOn(ColliderOf(*fixture), layers)) return kPassThrough;
        nearest = RayHit{&ColliderOf(*fixture), FromBox2D(point), share * length};
        // Cuts the ray off at this hit, so a later report can only be nearer and may replace it.
        // With a length of 10 and a share of 0.3, the distance is 3 and only those 3 units are
        // searched further.
        return share;
    }

    float length;
    Physics::Layers layers;
    std::optional<RayHit> nearest;
};

}  // namespace

Collider* Physics::ColliderAt(Vec2 point, Layers layers) {
    Simulation::Get().Sync();
    PointSearch search(point, layers);
    // Box2D finds candidates by their bounding boxes alone, hence the TestPoint in the callback.
    Simulation::Get().world.QueryAABB(&search, {ToBox2D(point), ToBox2D(point)});
    return search.nearest;
}

std::optional<RayHit> Physics::CastRay(Vec2 origin, Vec2 direction, float distance, Layers layers) {
    if (Collider* around = ColliderAt(origin, layers)) return RayHit{around, origin, 0};

    RaySearch search(std::min(distance, kUnlimited), layers);
    const Vec2 end = origin + Normalized(direction) * search.length;
    // Box2D asserts that a ray has some length.
    if (glm::distance(origin, end) > 0)
        Simulation::Get().world.RayCast(&search, ToBox2D(origin), ToBox2D(end));
    return search.nearest;
}

void Physics::Step() {
    Simulation::Get().Step();
}
