#pragma once

#include <optional>
#include <vector>

#include "engine/effects/Gradient.h"
#include "engine/graphics/Graphic.h"
#include "engine/tween/Curve.h"

/// A number drawn anew for each particle. As a field it is written as `[min, max]`, or as one number.
struct Spread {
    float min = 0;
    float max = min;

    float Draw() const;
    void Read(const Data& data);
};

/// Throws out sprites, in the world or under a canvas. Lengths are in art pixels, times in seconds and angles
/// in degrees. It emits late in the frame, so it may be placed and tinted after it has been started.
class ParticleEmitter final : public Graphic {
public:
    // When
    /// Plays each time it is enabled.
    bool autoPlay = true;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// Starts as though it had been playing for one particle's life.
    bool prewarm = false;
    /// Particles at the start of each round.
    int burst = 0;
    /// Particles a second.
    float rate = 0;
    /// One particle each time it has moved this far; 0 for none.
    float spacing = 0;

    // Where
    /// Particles stay behind when the emitter moves.
    bool inWorld = false;
    /// They start anywhere in this box around the origin, and then `radius` further along their heading.
    Vec2 area{0};
    Spread radius;
    /// They head within a fan of `arc` degrees around `direction`.
    float direction = 90;
    float arc = 360;

    // Each particle
    /// Each takes one of these.
    std::vector<Sprite> sprites;
    Spread life{1};
    Spread speed;
    Vec2 gravity{0};
    /// How quickly it slows: at 1 it loses about two thirds of its speed in a second.
    float drag = 0;
    /// Of the sprite's longer side.
    Spread size{32};
    std::optional<Curve> sizeOverLife;
    Spread rotation;
    Spread spin;
    /// Turns the sprite's x axis along its motion.
    bool alignToMotion = false;
    /// Each takes the colour at a random point of this.
    Gradient startColor;
    Gradient colorOverLife;

    // These take in every emitter on its object and on the active objects below it.

    /// From the beginning; particles that are alive stay.
    void Play();
    /// Ends the emission; particles that are alive finish.
    void Stop();
    /// Removes the particles that are alive.
    void Clear();
    /// Emitting, or with particles left.
    bool IsAlive() const;

    bool IsEmitting() const { return isEmitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(DrawList& list) override;
    void Describe(Description& d) override;

private:
    /// In the world, or in art pixels around the emitter.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 gravity;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
        Color color;
        size_t sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    std::vector<ParticleEmitter*> Family() const {
        return Object().GetComponentsInChildren<ParticleEmitter>();
    }
    void Begin();
    void Simulate(float seconds);
    void Age(float seconds);
    void Emit(float seconds);
    void Spawn(const Affine& artToSpace);

    std::vector<Particle> particles_;
    std::optional<Vec2> lastPosition_;
    /// Since the start of this round; negative during the delay.
    float time_ = 0;
    /// The part of a particle that is due but not yet whole.
    float owed_ = 0;
    bool isEmitting_ = false;
    bool isBurstDue_ = false;
    bool isWarmUpDue_ = false;
};
