#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/graphics/DrawList.h"

class Description;

/// A joint of a skeleton, and the slot for one sprite. Measures are in art pixels.
struct Bone {
    std::string name;
    std::string parent;
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    Color color;
    float alpha = 1;
    Sprite sprite;
    Blend blend = Blend::Normal;

    void Describe(Description& d);
};

/// A bone at one moment, with its ancestors' poses and colours worked in.
struct PlacedBone {
    Affine toSkeleton;
    Color color;
    const Sprite* sprite = nullptr;
};

/// The contents of a skeleton file.
class Rig {
public:
    explicit Rig(const Data& data);
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    /// In drawing order.
    std::vector<Bone> bones;
    std::vector<Clip> clips;
    std::vector<Pose> restPoses;
    /// What its sprites cover at rest, and over all of its clips.
    Rect restBounds;
    Rect reach;

    std::optional<size_t> FindBone(std::string_view name) const;
    void Place(std::span<const Pose> poses, std::vector<PlacedBone>& placed) const;

private:
    struct Link {
        size_t bone;
        std::optional<size_t> parent;
    };

    void LinkBones(const Data& data);
    Rect BoundsOf(std::span<const Pose> poses) const;
    void MeasureReach();

    /// Parents come before their children.
    std::vector<Link> links_;
};

/// Names `Resources/Skeletons/<name>.json`, which is read once and shared. It is a cheap value, and may be
/// empty.
class SkeletonData {
public:
    SkeletonData() = default;
    /// Throws a DataError when the file is missing or wrong. "" gives the empty one.
    explicit SkeletonData(std::string name);

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return rig_ != nullptr; }
    bool operator==(const SkeletonData&) const = default;
    const std::shared_ptr<const Rig>& GetRig() const { return rig_; }

    /// As a field, it is written as its name.
    void Read(const Data& data);

private:
    std::string name_;
    std::shared_ptr<const Rig> rig_;
};
