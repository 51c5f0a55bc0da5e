/*
 * Plays a shared rig's clips and draws its bones as sprites. Methods that change or use the
 * playing state call Refresh first, which starts afresh if the data or the component's life has
 * changed. Updates just move the player's time; poses are worked out by PlaceBones when the figure
 * is drawn or has attachments to move, and both share the same pose buffers.
 */
#include "engine/animation/Skeleton.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/graphics/OpacityGroup.h"

REGISTER_COMPONENT(Skeleton);

void Skeleton::Describe(Description& d) {
    Graphic::Describe(d);
    d.Field("data", data);
    d.Field("startClip", startClip);
    d.Field("startLoops", startLoops);
    d.Field("speed", speed);
    d.Field("attachments", attachments);
    d.Field("completed", completed);
}

void Skeleton::OnEnable() {
    Refresh();
    MoveAttachments();
}

void Skeleton::Refresh() {
    if (!IsFresh()) Reinitialize();
}

void Skeleton::Reinitialize() {
    // The player points into the rig's clips and the hidden slots are indices into its bones, so
    // all of them are replaced together. `rig_` also keeps those clips alive.
    rig_ = data.GetRig();
    use_ = this;
    hiddenSlots_.clear();
    player_ = rig_ ? ClipPlayer(rig_->clips) : ClipPlayer();
    // A start clip that the data lacks is passed over silently, unlike in Play and Queue.
    if (const Clip* clip = Find(startClip)) player_.Play(*clip, startLoops);
}

const Clip* Skeleton::Find(std::string_view clip) const {
    return data ? FindClip(data.GetRig()->clips, clip) : nullptr;
}

const Clip* Skeleton::Require(std::string_view clip) {
    // Refreshing later would throw away the clip that the caller is about to start, and HideSlot
    // does it first for the same reason.
    Refresh();
    const Clip* found = Find(clip);
    if (!found)
        Log::Fault(
            fmt::format("The skeleton \"{}\" of {} has no clip \"{}\"", data.Name(), Object().Path(), clip));
    return found;
}

void Skeleton::Play(std::string_view clip, bool loop) {
    if (const Clip* found = Require(clip)) player_.Play(*found, loop);
}

void Skeleton::Queue(std::string_view clip, bool loop) {
    if (const Clip* found = Require(clip)) player_.Queue(*found, loop);
}

bool Skeleton::HideSlot(std::string_view bone) {
    Refresh();
    const std::optional<size_t> slot = rig_ ? rig_->FindBone(bone) : std::nullopt;
    if (slot) hiddenSlots_.push_back(*slot);
    return slot.has_value();
}

float Skeleton::ClipLength(std::string_view clip) const {
    const Clip* found = Find(clip);
    return found ? found->length : 0;
}

std::string_view Skeleton::CurrentClip() const {
    // Until the next refresh, a clip left from other data or an earlier life counts as none.
    return IsFresh() && player_.Current() ? std::string_view(player_.Current()->name) : "";
}

void Skeleton::OnUpdate() {
    Refresh();
    if (const Clip* ended = player_.Advance(Clock::Delta() * speed)) completed.Invoke(ended->name);
}

void Skeleton::PlaceBones() {
    // Clips add to and multiply what they find, so starting from the last poses would pile up
    // movement. Callers make sure that there is a rig.
    poses_ = rig_->restPoses;
    player_.Apply(poses_);
    rig_->Place(poses_, placed_);
}

void Skeleton::MoveAttachments() {
    if (attachments.empty() || !data) return;
    Refresh();
    PlaceBones();
    for (const auto& [name, object] : attachments) {
        const std::optional<size_t> bone = rig_->FindBone(name);
        if (!bone || !object) continue;
        const Affine& pose = placed_[*bone].toSkeleton;
        object->SetLocalPosition(pose.origin * UnitsPerPixel());
        object->SetLocalRotation(AngleOf(pose.xAxis));
        object->SetLocalScale({glm::length(pose.xAxis), glm::length(pose.yAxis)});
        // The attachment takes the bone's opacity, with that of its ancestors, but not its tint.
        object->GetOrAddComponent<OpacityGroup>().alpha = placed_[*bone].color.a;
    }
}

Rect Skeleton::LocalBounds() const {
    return data ? Affine::From(Vec2{0}, 0, Vec2{UnitsPerPixel()}).Apply(data.GetRig()->restBounds) : Rect{};
}

void Skeleton::Draw(DrawList& list) {
    Refresh();
    const Affine artToWorld = ArtToWorld(list);
    // `reach` spans all the clips, so a figure out of sight is dropped before any bone is placed.
    if (!rig_ || !list.IsInSight(artToWorld.Apply(rig_->reach))) return;

    PlaceBones();
    for (size_t i = 0; i < placed_.size(); ++i) {
        const PlacedBone& bone = placed_[i];
        if (!*bone.sprite || bone.color.a <= 0 || std::ranges::count(hiddenSlots_, i)) continue;
        // An additive bone stays additive; the others take the blend of the whole figure.
        list.pen.blend = rig_->bones[i].blend == Blend::Additive ? Blend::Additive : blend;
        list.AddSprite(*bone.sprite, artToWorld * bone.toSkeleton, color * bone.color);
    }
}
