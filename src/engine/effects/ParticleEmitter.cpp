/*
 * Spawns, moves and draws sprite particles. Begin resets the timing, then each late update ages
 * the living particles before Emit adds new ones, so these are not aged in the frame of their
 * birth. Emit collects fractions of particles in `owed_` and spawns the whole ones. Particles are
 * kept either in world space or in the emitter's own art pixels, and Spawn and Draw must agree on
 * which.
 */
#include "engine/effects/ParticleEmitter.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/data/Description.h"

REGISTER_COMPONENT(ParticleEmitter);

namespace {

constexpr int kMostParticles = 500;
constexpr float kWarmUpStep = 0.1f;

/// From -0.5 to 0.5.
float Scatter() {
    return Random::Looks().Value() - 0.5f;
}

}  // namespace

float Spread::Draw() const {
    // Equal ends use up no random number.
    return min == max ? min : Lerp(min, max, Random::Looks().Value());
}

void Spread::Read(const Data& data) {
    // Read as a Vec2, so a single number gives both ends and thus a fixed value.
    const auto ends = data.As<Vec2>();
    *this = {ends.x, ends.y};
}

void ParticleEmitter::Describe(Description& d) {
    Graphic::Describe(d);
    d.Field("autoPlay", autoPlay);
    d.Field("loop", loop);
    d.Field("prewarm", prewarm);
    d.Field("inWorld", inWorld);
    d.Field("alignToMotion", alignToMotion);
    d.Field("delay", delay);
    d.Field("duration", duration);
    d.Field("burst", burst);
    d.Field("rate", rate);
    d.Field("spacing", spacing);
    d.Field("area", area);
    d.Field("radius", radius);
    d.Field("direction", direction);
    d.Field("arc", arc);
    d.Field("sprites", sprites);
    d.Field("life", life);
    d.Field("speed", speed);
    d.Field("gravity", gravity);
    d.Field("drag", drag);
    d.Field("size", size);
    d.Field("sizeOverLife", sizeOverLife);
    d.Field("rotation", rotation);
    d.Field("spin", spin);
    d.Field("startColor", startColor);
    d.Field("colorOverLife", colorOverLife);
    d.Handler("Play", this, &ParticleEmitter::Play);
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : Family()) emitter->Begin();
}

// Living particles are still simulated and drawn until their life ends, and IsAlive stays true
// meanwhile.
void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : Family()) emitter->isEmitting_ = false;
}

void ParticleEmitter::Clear() {
    for (ParticleEmitter* emitter : Family()) {
        emitter->particles_.clear();
        // Forgets the position so that the next Emit sees no movement and leaves no trail from the
        // old place.
        emitter->lastPosition_.reset();
    }
}

bool ParticleEmitter::IsAlive() const {
    return std::ranges::any_of(Family(), [](const ParticleEmitter* emitter) {
        return emitter->IsActiveAndEnabled() && (emitter->isEmitting_ || !emitter->particles_.empty());
    });
}

void ParticleEmitter::OnEnable() {
    if (autoPlay) Begin();
}

void ParticleEmitter::OnDisable() {
    isEmitting_ = false;
    particles_.clear();
}

void ParticleEmitter::Begin() {
    isEmitting_ = isBurstDue_ = true;
    // Particles left from an earlier run rule out the warm-up, which would age them by a whole
    // life at once.
    isWarmUpDue_ = prewarm && particles_.empty();
    // Negative time is the delay still to wait.
    time_ = -delay;
    owed_ = 0;
    lastPosition_.reset();
}

void ParticleEmitter::OnLateUpdate() {
    if (isEmitting_ && std::exchange(isWarmUpDue_, false)) {
        // With a longest life of 2 seconds this makes about 20 steps. The delay uses up part of
        // them.
        for (float warmed = 0; warmed < life.max; warmed += kWarmUpStep) Simulate(kWarmUpStep);
    }
    Simulate(Clock::Delta());
}

void ParticleEmitter::Simulate(float seconds) {
    if (!particles_.empty()) Age(seconds);
    if (isEmitting_) Emit(seconds);
}

void ParticleEmitter::Age(float seconds) {
    // Exponential, so the drag does not depend on the frame rate: two half steps keep the same
    // share as a whole one.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + particle.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // What remains has age below life, so Draw evaluates its curves below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::Emit(float seconds) {
    time_ += seconds;
    // The position is not recorded during the delay, so movement in that time owes no particles.
    if (time_ < 0) return;

    const Affine artToWorld = Object().LocalToWorld() * Affine::From(Vec2{0}, 0, Vec2{UnitsPerPixel()});
    const Vec2 moved = artToWorld.origin - lastPosition_.value_or(artToWorld.origin);
    lastPosition_ = artToWorld.origin;
    // When the delay ends within a frame, only the rest counts: from -0.02, a step of 0.05 emits
    // for 0.03 seconds.
    owed_ += rate * std::min(seconds, time_);
    // The movement is turned back into art pixels, the measure of `spacing`: 30 pixels at a
    // spacing of 10 owe 3 particles.
    if (spacing > 0) owed_ += glm::length(artToWorld.Inverse().ApplyToVector(moved)) / spacing;

    const Affine artToSpace = inWorld ? artToWorld : Affine{};
    for (int i = std::exchange(isBurstDue_, false) ? burst : 0; i > 0; --i) Spawn(artToSpace);
    // A fast emitter leaves its particles all along the way that it came, not in a clump for each frame.
    const int due = static_cast<int>(std::min<float>(owed_, kMostParticles));
    // Of 3.7 owed, 3 are due and 0.7 is carried over. Whole particles above the limit are dropped,
    // not put off.
    owed_ = std::fmod(owed_, 1.0f);
    for (int i = due - 1; i >= 0; --i) {
        Affine earlier = artToSpace;
        // With 4 due, the origins lie 3/4, 1/2, 1/4 and 0 of the way back, so the last one is at
        // the present position.
        if (inWorld) earlier.origin -= moved * (static_cast<float>(i) / static_cast<float>(due));
        Spawn(earlier);
    }

    if (loop && time_ >= duration) {
        // The surplus carries into the next round: 1.02 of a duration of 1 leaves 0.02. The new
        // burst comes with the next Emit.
        time_ = std::max(time_ - duration, 0.0f);
        isBurstDue_ = true;
    }
    // A lone burst has nothing more to give, so it does not keep the effect alive for its whole duration.
    isEmitting_ = loop || (time_ < duration && (rate > 0 || spacing > 0));
}

void ParticleEmitter::Spawn(const Affine& artToSpace) {
    if (ParticleCount() >= kMostParticles || sprites.empty()) return;
    // Gravity and size take only the scale, so in world space gravity does not turn with the
    // emitter.
    const float scale = glm::length(artToSpace.xAxis);
    // `arc` is the full width, half of it to each side of `direction`.
    const Vec2 heading = Direction(direction + arc * Scatter());
    const Vec2 start = area * Vec2{Scatter(), Scatter()};
    particles_.push_back({
        .position = artToSpace.Apply(start + heading * radius.Draw()),
        .velocity = artToSpace.ApplyToVector(heading * speed.Draw()),
        .gravity = gravity * scale,
        .age = 0,
        .life = std::max(life.Draw(), Clock::kStep),
        .size = size.Draw() * scale,
        .rotation = rotation.Draw(),
        .spin = spin.Draw(),
        .color = startColor.Evaluate(Random::Looks().Value()),
        .sprite = static_cast<size_t>(Random::Looks().Range(0, static_cast<int>(sprites.size()))),
    });
}

void ParticleEmitter::Draw(DrawList& list) {
    if (particles_.empty() || sprites.empty()) return;
    const Affine spaceToWorld = inWorld ? Affine{} : ArtToWorld(list);
    for (const Particle& particle : particles_) {
        // The list can have become shorter since the particle was spawned, hence the remainder.
        const Sprite& sprite = sprites[particle.sprite % sprites.size()];
        if (!sprite) continue;
        const float lived = particle.age / particle.life;
        const float side = particle.size * (sizeOverLife ? sizeOverLife->Evaluate(lived) : 1);
        const float angle = particle.rotation + (alignToMotion ? AngleOf(particle.velocity) : 0);
        // The longer side gets the particle's size: a sprite of 64 by 32 at size 16 is scaled by
        // 0.25 to 16 by 8.
        const Vec2 scale{side / std::max(sprite.Size().x, sprite.Size().y)};
        list.AddSprite(sprite, spaceToWorld * Affine::From(particle.position, angle, scale),
                       color * particle.color * colorOverLife.Evaluate(lived));
    }
}
