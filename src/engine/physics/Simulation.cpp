/*
 * Keeps Box2D in step with the components and turns its contacts into calls to listeners. The
 * constructor reads gravity and builds one filter for each layer named in the settings. Step
 * syncs, lets the bodies prepare, simulates, lets them take over the results, and only then
 * delivers the touches. BeginContact merely records them, because Box2D's world is locked while it
 * steps.
 */
#include "engine/physics/Simulation.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/VerticalSpring.h"

namespace {

constexpr const char* kSettingsPath = "physics.json";
// A b2Filter has 16 category bits, and each layer takes one.
constexpr size_t kMostLayers = 16;
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 2;

Global<Simulation> simulation;

b2Filter MakeFilter(uint16 category) {
    b2Filter filter;
    filter.categoryBits = category;
    // A layer meets nothing until a pair in the settings adds to its mask.
    filter.maskBits = 0;
    return filter;
}

}  // namespace

Simulation& Simulation::Get() {
    return *simulation;
}

Simulation::Simulation() {
    world.SetContactListener(this);
    world.SetDestructionListener(this);

    const Document settings = Document::Load(kSettingsPath);
    world.SetGravity(ToBox2D(settings.Root()["gravity"].As<Vec2>()));
    const auto filterOf = [this](const Data& name) -> b2Filter& {
        const int layer = LayerNumber(name.AsString());
        // Only a new layer can fail here: the sixteenth still gets bit 15, and a seventeenth would
        // have none.
        if (!filters_.contains(layer) && filters_.size() == kMostLayers) name.Fail("too many layers");
        // The number of filters so far picks the bit: the first layer gets 1, the second 2, the
        // third 4. A known layer keeps its filter. References into a std::map survive insertion,
        // so the caller can hold two of them.
        return filters_.try_emplace(layer, MakeFilter(1 << filters_.size())).first->second;
    };
    for (const Data& pair : settings.Root()["layersThatMeet"].Elements()) {
        const std::vector<Data> names = pair.Elements(2);
        b2Filter& first = filterOf(names[0]);
        b2Filter& second = filterOf(names[1]);
        // Box2D lets two fixtures collide only if each one's mask has the other's category, so
        // both sides are set. A layer paired with itself gets its own bit.
        first.maskBits |= second.categoryBits;
        second.maskBits |= first.categoryBits;
    }
}

b2Filter Simulation::FilterOf(int layer) const {
    const auto found = filters_.find(layer);
    // A layer that no pair names collides with nothing, yet queries still find it, as they do not
    // look at filters.
    return found != filters_.end() ? found->second : MakeFilter(0);
}

void Simulation::Sync() {
    for (Body* body : bodies) body->Sync();
    for (Collider* collider : colliders) collider->Sync();
    // Springs come after bodies, because a spring reads the Body components and their Box2D bodies
    // to build its joint.
    for (VerticalSpring* spring : springs) spring->Sync();
}

void Simulation::Step() {
    if (bodies.empty()) return;
    Sync();
    for (Body* body : bodies) body->BeforeStep();
    world.Step(Clock::kStep, kVelocityIterations, kPositionIterations);
    for (Body* body : bodies) body->AfterStep();
    // The list is moved out first, so the loop walks its own copy and touches_ is empty for the
    // next step.
    for (const Touch& touch : std::exchange(touches_, {})) touch.Deliver();
}

void Simulation::BeginContact(b2Contact* contact) {
    b2Fixture& fixtureA = *contact->GetFixtureA();
    b2Fixture& fixtureB = *contact->GetFixtureB();
    Collider* a = &ColliderOf(fixtureA);
    Collider* b = &ColliderOf(fixtureB);
    const Vec2 approach =
        FromBox2D(fixtureB.GetBody()->GetLinearVelocity() - fixtureA.GetBody()->GetLinearVelocity());
    // One entry for each side, with the velocity turned round. If a moves at (1, 0) and b at (-2,
    // 0), a is told (-3, 0) and b is told (3, 0).
    touches_.push_back({a, b, a, b, approach});
    touches_.push_back({b, a, b, a, -approach});
}

void Simulation::SayGoodbye(b2Joint* joint) {
    // Box2D calls this when a joint goes because one of its bodies was destroyed. Clearing the
    // pointer keeps Release from destroying the joint twice and lets the next Sync build a new
    // one.
    reinterpret_cast<VerticalSpring*>(joint->GetUserData().pointer)->joint_ = nullptr;
}

void Simulation::SayGoodbye(b2Fixture* fixture) {
    ColliderOf(*fixture).fixture_ = nullptr;
}

bool Simulation::Touch::IsCurrent() const {
    // The lifetimes are tested first, so that the pointers are followed only while both are alive.
    return selfUse.IsAlive() && otherUse.IsAlive() && self->IsActiveAndEnabled() &&
           other->IsActiveAndEnabled();
}

void Simulation::Touch::Deliver() const {
    // A listener may add or remove components, so the list is read afresh each time.
    for (size_t i = 0; IsCurrent() && i < self->Object().Components().size(); ++i) {
        Component& component = *self->Object().Components()[i];
        auto* listener = dynamic_cast<ContactListener*>(&component);
        if (!listener || !component.IsActiveAndEnabled()) continue;
        Guarded([&] {
            if (self->isTrigger || other->isTrigger) return listener->OnTrigger(*other);
            listener->OnContact({*other, relativeVelocity});
        });
    }
}
