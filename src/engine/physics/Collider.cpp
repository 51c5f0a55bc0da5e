/*
 * Keeps one Box2D fixture for each enabled collider, on the body of the object's Body component
 * or, without one, on a body of its own. Sync compares a recipe of the present state with the one
 * last built and builds the fixture again if they differ. Bodies must be synced before colliders,
 * because Build needs the Body's Box2D body to exist. Box2D bodies have no scale, so each
 * MakeShape works it into the shape.
 */
#include "engine/physics/Collider.h"

#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/physics/Simulation.h"

REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(EdgeCollider);

namespace {

/// Box2D cannot work with a shape that has no area, as that of an object scaled to nothing has.
constexpr float kSmallestExtent = 0.01f;
/// Turning an object changes its measured scale by rounding alone; a change below this share is ignored.
constexpr float kScaleTolerance = 1e-3f;

Vec2 ScaleOf(const Affine& pose) {
    // A negative cross product of the axes means a mirrored object. The sign always goes to y,
    // because the body's angle comes from the x axis: axes (-2, 0) and (0, 3) give a scale of (2,
    // -3) on a body turned by 180 degrees.
    const bool isMirrored = pose.xAxis.x * pose.yAxis.y < pose.xAxis.y * pose.yAxis.x;
    return {glm::length(pose.xAxis), glm::length(pose.yAxis) * (isMirrored ? -1 : 1)};
}

}  // namespace

void Collider::Describe(Description& d) {
    d.Field("offset", offset);
    d.Field("isTrigger", isTrigger);
    d.Field("bounciness", bounciness);
    d.Field("friction", friction);
}

bool Collider::Recipe::Matches(const Recipe& other) const {
    // The tolerance is a share of the scale itself. With <= an object scaled to nothing still
    // matches itself, and is not built again at each Sync.
    return bounds == other.bounds && layer == other.layer && isTrigger == other.isTrigger &&
           glm::distance(scale, other.scale) <= kScaleTolerance * glm::length(scale);
}

void Collider::OnEnable() {
    Simulation::Get().colliders.Add(*this);
}

void Collider::OnDisable() {
    Simulation::Get().colliders.Remove(*this);
    Release();
}

void Collider::Sync() {
    const Recipe recipe{LocalBounds(), ScaleOf(Object().LocalToWorld()), Object().Layer(), isTrigger};
    if (!fixture_ || !recipe.Matches(recipe_)) return Build(recipe);
    // With a Body, that component's own Sync moves the body.
    if (!body_) ownBody_.Follow(Object());
}

void Collider::Build(const Recipe& recipe) {
    Release();
    body_ = GetComponent<Body>();
    b2Body* body = body_ ? body_->link_.Get() : &ownBody_.Follow(Object());
    // The Body has not been synced yet. fixture_ stays null, so the next Sync tries again.
    if (!body) return;

    b2FixtureDef definition;
    // Lets a fixture met in the simulation be traced back to its collider.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    definition.filter = Simulation::Get().FilterOf(recipe.layer);
    definition.isSensor = isTrigger;
    definition.restitution = bounciness;
    definition.friction = friction;
    // Any equal density would do, since Body::ApplyMass scales the total to the wanted mass; it
    // only sets how the colliders share it.
    definition.density = 1;
    // The shape lives inside MakeShape, hence the callback. CreateFixture copies it, so it need
    // not last longer.
    MakeShape(recipe.scale, [&](const b2Shape& shape) {
        definition.shape = &shape;
        fixture_ = body->CreateFixture(&definition);
    });
    recipe_ = recipe;
    // Adding a fixture with density makes Box2D recompute the body's mass.
    if (body_) body_->isMassStale_ = true;
}

void Collider::Release() {
    // Goes before ownBody_.Release(), which would destroy the fixture along with its body and
    // leave the pointer dangling.
    if (fixture_) fixture_->GetBody()->DestroyFixture(std::exchange(fixture_, nullptr));
    if (body_) body_->isMassStale_ = true;
    ownBody_.Release();
}

void CircleCollider::Describe(Description& d) {
    Collider::Describe(d);
    d.Field("radius", radius);
}

void CircleCollider::MakeShape(Vec2 scale, const ShapeUser& use) const {
    b2CircleShape circle;
    circle.m_p = ToBox2D(offset * scale);
    // A circle cannot become an ellipse, so the larger scale counts: radius 2 at a scale of (1,
    // -3) becomes 6. Only y can be negative.
    circle.m_radius = std::max(radius * std::max(scale.x, std::abs(scale.y)), kSmallestExtent);
    use(circle);
}

void BoxCollider::Describe(Description& d) {
    Collider::Describe(d);
    d.Field("size", size);
}

Rect BoxCollider::LocalBounds() const {
    // A size of zero on both axes stands for the object's own rectangle, moved by the offset.
    if (size != Vec2{0}) return Rect::Around(offset, size);
    return Rect::Around(Object().LocalRect().Center() + offset, Object().Size());
}

void BoxCollider::MakeShape(Vec2 scale, const ShapeUser& use) const {
    const Rect bounds = LocalBounds();
    // SetAsBox takes half extents, which must be positive even when mirrored. The centre below
    // keeps the sign, so that it lands on the mirrored side.
    const Vec2 half = glm::max(glm::abs(bounds.Size() * scale) / 2.0f, kSmallestExtent);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, ToBox2D(bounds.Center() * scale), 0);
    use(box);
}

void EdgeCollider::Describe(Description& d) {
    Collider::Describe(d);
    d.Field("from", from);
    d.Field("to", to);
}

Rect EdgeCollider::LocalBounds() const {
    return Rect::FromCorners(glm::min(from, to) + offset, glm::max(from, to) + offset);
}

void EdgeCollider::MakeShape(Vec2 scale, const ShapeUser& use) const {
    const Vec2 start = (from + offset) * scale;
    const Vec2 end = (to + offset) * scale;
    b2EdgeShape edge;
    // Two equal points have no direction, so the end is then shifted a little on both axes.
    // Two-sided means that the edge stops things coming from either side.
    edge.SetTwoSided(ToBox2D(start), ToBox2D(start == end ? end + kSmallestExtent : end));
    use(edge);
}
