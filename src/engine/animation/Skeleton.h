#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkeletonData.h"
#include "engine/data/Event.h"
#include "engine/graphics/Graphic.h"

/// Draws a figure of sprites on bones and plays its clips, in the world or under a canvas. It is ready as
/// soon as it exists, and starts afresh when it is given other data or comes back from a pool. Out of sight
/// it only keeps time, so there is no need to disable it there.
class Skeleton final : public Graphic {
public:
    SkeletonData data;
    /// What it plays when it starts afresh, if the data has such a clip.
    std::string startClip;
    bool startLoops = true;
    float speed = 1;
    /// Child objects that move and fade with the bone of that name, such as a label on a banner.
    std::map<std::string, Ref<SceneObject>> attachments;
    /// Carries the name of a clip that has reached its end, or the end of one round of a loop.
    Event<std::string> completed;

    /// Replaces what is playing and queued. A clip that the data lacks is a fault.
    void Play(std::string_view clip, bool loop = false);
    /// Plays after what is playing and queued.
    void Queue(std::string_view clip, bool loop = false);
    /// Back to the rest pose and the start clip, with every slot shown.
    void Reinitialize();
    /// Leaves out that bone's sprite. False when there is no such bone.
    bool HideSlot(std::string_view bone);

    bool HasClip(std::string_view clip) const { return Find(clip) != nullptr; }
    /// In seconds at speed 1; 0 for a clip that the data lacks.
    float ClipLength(std::string_view clip) const;
    /// The clip that is playing or holding its last pose, or "".
    std::string_view CurrentClip() const;
    bool IsPlaying() const { return IsFresh() && player_.IsPlaying(); }

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;
    void Describe(Description& d) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override { MoveAttachments(); }

    bool IsFresh() const { return rig_ == data.GetRig() && use_.IsAlive(); }
    void Refresh();
    const Clip* Find(std::string_view clip) const;
    const Clip* Require(std::string_view clip);
    void PlaceBones();
    void MoveAttachments();

    std::shared_ptr<const Rig> rig_;
    Lifetime use_;
    ClipPlayer player_;
    std::vector<size_t> hiddenSlots_;
    std::vector<Pose> poses_;
    std::vector<PlacedBone> placed_;
};
