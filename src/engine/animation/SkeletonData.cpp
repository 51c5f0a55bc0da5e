/*
 * Reads skeleton files into shared rigs and works out where their bones lie. A rig is built in
 * steps that lean on each other: bones, rest poses, links from parent to child, clips whose tracks
 * hold bone indices, and last the area that the sprites reach. Place then needs one pass over the
 * links for a set of poses. SkeletonData looks rigs up by name and loads a file when no rig is
 * there yet.
 */
#include "engine/animation/SkeletonData.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/data/Description.h"
#include "engine/data/Pieces.h"

namespace {

constexpr int kReachSamples = 12;
/// Room for what happens between the samples.
constexpr float kReachMargin = 1.25f;

// Holds a share of each rig, so a rig stays loaded when the last SkeletonData that names it is
// gone.
Global<std::map<std::string, std::shared_ptr<const Rig>>> rigs;

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace

void Bone::Describe(Description& d) {
    d.Field("parent", parent);
    d.Field("position", position);
    d.Field("rotation", rotation);
    d.Field("scale", scale);
    d.Field("color", color);
    d.Field("alpha", alpha);
    d.Field("sprite", sprite);
    d.Field("blend", blend);
}

Rig::Rig(const Data& data) {
    for (const auto& [name, bone] : data["bones"].Members()) {
        if (!bone.IsNull()) bones.emplace_back(bone.As<Bone>()).name = name;
    }
    // A second loop, because the rest poses point at the bones' sprites and a growing vector would
    // move them. For the same reason `bones` must not change size afterwards.
    for (const Bone& bone : bones) {
        restPoses.push_back({bone.position, bone.rotation, bone.scale, bone.color, bone.alpha, &bone.sprite});
    }
    LinkBones(data["bones"]);
    clips = Clip::ReadAll(data["clips"], [this](std::string_view name, const Data& where) {
        const std::optional<size_t> bone = FindBone(name);
        if (!bone) where.Fail("there is no bone called \"" + std::string(name) + "\"");
        return *bone;
    });
    MeasureReach();
}

void Rig::LinkBones(const Data& data) {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].parent.empty()) links_.push_back({i, std::nullopt});
    }
    // `links_` is both the result and the queue: children are appended while it is walked, so its
    // size is read anew each round. Bones listed as hand, arm, body, each the child of the next,
    // come out as body, arm, hand.
    for (size_t linked = 0; linked < links_.size(); ++linked) {
        const size_t parent = links_[linked].bone;
        for (size_t i = 0; i < bones.size(); ++i) {
            if (!bones[i].parent.empty() && bones[i].parent == bones[parent].name)
                links_.push_back({i, parent});
        }
    }
    // A bone whose parent is unknown, or whose parents form a ring, was not reached from any root.
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!std::ranges::count(links_, i, &Link::bone))
            data[bones[i].name].Fail("its parents lead to no root bone");
    }
}

std::optional<size_t> Rig::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found != bones.end() ? std::optional<size_t>(found - bones.begin()) : std::nullopt;
}

// The result is indexed like `bones`, although it is filled in the order of the links so that a
// parent is placed before its children. Each bone has a link, so nothing from an earlier call
// remains in `placed`.
void Rig::Place(std::span<const Pose> poses, std::vector<PlacedBone>& placed) const {
    placed.resize(bones.size());
    for (const Link& link : links_) {
        const Pose& pose = poses[link.bone];
        const PlacedBone parent = link.parent ? placed[*link.parent] : PlacedBone{};
        placed[link.bone] = {parent.toSkeleton * Affine::From(pose.position, pose.rotation, pose.scale),
                             parent.color * pose.color.WithAlpha(pose.color.a * pose.alpha), pose.sprite};
    }
}

Rect Rig::BoundsOf(std::span<const Pose> poses) const {
    std::vector<PlacedBone> placed;
    Place(poses, placed);
    Rect bounds;
    for (const PlacedBone& bone : placed) {
        if (*bone.sprite && bone.color.a > 0)
            bounds = Union(bounds, bone.toSkeleton.Apply(bone.sprite->Bounds()));
    }
    return bounds;
}

void Rig::MeasureReach() {
    reach = restBounds = BoundsOf(restPoses);
    for (const Clip& clip : clips) {
        for (int sample = 0; sample <= kReachSamples; ++sample) {
            // Each sample starts from rest, since applying a clip changes the poses it is given.
            std::vector<Pose> poses = restPoses;
            // Both ends are sampled: a clip of 1.2 seconds is looked at every 0.1 seconds, 13
            // times.
            clip.Apply(clip.length * static_cast<float>(sample) / kReachSamples, poses);
            reach = Union(reach, BoundsOf(poses));
        }
    }
    // Grows about the centre: a width of 200 becomes 250, 25 more on either side.
    reach = Rect::Around(reach.Center(), reach.Size() * kReachMargin);
}

SkeletonData::SkeletonData(std::string name) : name_(std::move(name)) {
    if (name_.empty()) return;
    // If loading throws, the entry stays empty, and the next request for that name tries again.
    std::shared_ptr<const Rig>& rig = (*rigs)[name_];
    if (!rig) rig = std::make_shared<const Rig>(LoadWithPieces("Skeletons/" + name_).Root());
    rig_ = rig;
}

void SkeletonData::Read(const Data& data) {
    // The error is passed on through the field that names the skeleton, and the old value stays.
    try {
        *this = SkeletonData(data.AsString());
    } catch (const DataError& error) {
        data.Fail(error.what());
    }
}
