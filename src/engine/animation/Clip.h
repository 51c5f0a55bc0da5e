#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Sprite.h"
#include "engine/tween/Ease.h"

class Data;

/// What a clip can change about one part: a bone of a skeleton, or an object under an animator.
struct Pose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    Color color;
    float alpha = 1;
    /// Points into the skeleton or the clip.
    const Sprite* sprite = nullptr;
};

enum class Channel { Position, X, Y, Rotation, Scale, Color, Alpha, Sprite };

/// The keys of one channel of one part.
struct Track {
    struct Key {
        float time = 0;
        /// A number, a vector or a colour.
        glm::vec4 value{0};
        Sprite sprite;
        /// How the value is approached from the key before.
        Ease ease = Ease::Linear;
    };

    size_t part = 0;
    Channel channel = Channel::Position;
    std::vector<Key> keys;

    /// Position and rotation add to the pose, scale and colour multiply it, alpha and sprite replace its own.
    void Apply(float time, Pose& pose) const;
};

/// A named piece of keyframe animation; docs/motion.md gives the format.
struct Clip {
    /// Gives the index of the part of that name, or fails on `where`.
    using PartFinder = std::function<size_t(std::string_view name, const Data& where)>;

    std::string name;
    float length = 0;
    /// Whether it loops when whoever plays it does not say.
    bool loops = false;
    /// The clip that follows when nothing is queued.
    std::string next;
    /// Seconds over which it takes over from the clip before.
    float fade = 0;
    std::vector<Track> tracks;

    /// Reads a file's "clips".
    static std::vector<Clip> ReadAll(const Data& data, const PartFinder& findPart);

    void Apply(float time, std::span<Pose> poses) const;
};

const Clip* FindClip(std::span<const Clip> clips, std::string_view name);
