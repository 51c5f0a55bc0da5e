/*
 * Plays clips on live scene objects. The first Play looks up the objects and notes their rest
 * values. After that each update advances the player, and ShowPoses starts every pose from rest,
 * lays the clips over it and has each part write the channels that some clip keys. Disabling
 * empties the player and shows the poses once more, which puts the rest values back.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/OpacityGroup.h"
#include "engine/graphics/SpriteGraphic.h"

REGISTER_COMPONENT(Animator);

namespace {

Sprite* SpriteOf(const SceneObject& object) {
    if (auto* image = object.GetComponent<Image>()) return &image->sprite;
    if (auto* graphic = object.GetComponent<SpriteGraphic>()) return &graphic->sprite;
    return nullptr;
}

}  // namespace

void Animator::Describe(Description& d) {
    d.Field("animation", animation);
    d.Field("speed", speed);
    d.Field("unscaled", unscaled);
    d.Field("completed", completed);
    d.Handler("Play", this, &Animator::Play);
}

void Animator::OnEnable() {
    // Another component's hook may already have chosen a clip.
    if (!player_.Current()) Play(animation.Get().start);
}

void Animator::OnDisable() {
    // The player is emptied first: without a current clip it leaves the poses at rest, so
    // ShowPoses then restores the objects. A later Play looks the parts up again.
    player_ = {};
    if (std::exchange(isBound_, false)) ShowPoses();
}

void Animator::Play(std::string_view name) {
    const Clip* clip = FindClip(animation.Get().clips, name);
    if (!clip || !IsEnabled() || !Object().IsActiveInScene()) return;
    // FindParts replaces the player, so it has to come before the clip starts.
    if (!std::exchange(isBound_, true)) FindParts();
    player_.Play(*clip, clip->loops);
    ShowPoses();
}

std::string_view Animator::CurrentClip() const {
    return player_.Current() ? std::string_view(player_.Current()->name) : "";
}

void Animator::FindParts() {
    const Animation::Contents& contents = animation.Get();
    player_ = ClipPlayer(contents.clips);
    parts_.clear();
    for (const std::string& name : contents.parts) {
        Part& part = parts_.emplace_back();
        part.object = name.empty() ? &Object() : Object().Find(name);
        if (!part.object) {
            Log::Fault(fmt::format("The animation \"{}\" finds no {} in {}", animation.Name(), name,
                                   Object().Path()));
            // The part keeps its entry without an object, because tracks refer to parts by index;
            // ShowPoses passes over it.
            continue;
        }
        if (const auto* group = part.object->GetComponent<OpacityGroup>()) part.restAlpha = group->alpha;
        if (const Sprite* sprite = SpriteOf(*part.object)) part.restSprite = *sprite;
    }
    // Gathered over all clips, so that a part moved by one clip returns to rest while another
    // plays that does not key it.
    for (const Clip& clip : contents.clips) {
        for (const Track& track : clip.tracks)
            parts_[track.part].channels |= 1u << static_cast<int>(track.channel);
    }
}

void Animator::OnUpdate() {
    if (!player_.IsPlaying()) return;
    const Clip* ended = player_.Advance((unscaled ? Clock::UnscaledDelta() : Clock::Delta()) * speed);
    ShowPoses();
    if (ended) completed.Invoke(ended->name);
}

void Animator::ShowPoses() {
    poses_.assign(parts_.size(), {});
    for (size_t i = 0; i < parts_.size(); ++i) {
        poses_[i].alpha = parts_[i].restAlpha;
        poses_[i].sprite = &parts_[i].restSprite;
    }
    player_.Apply(poses_);
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].object) parts_[i].Show(poses_[i]);
    }
}

void Animator::Part::Show(const Pose& pose) {
    SceneObject& target = *object;
    if (Has(Channel::Position) || Has(Channel::X) || Has(Channel::Y)) {
        // Say the base is 10 and the offset 3, so 13 is shown. If 13 is found next time, an offset
        // of 5 gives 15; if layout has moved the object to 20 instead, 20 becomes the base and 25
        // is shown.
        target.SetLocalPosition(
            position.Over(target.LocalPosition(), [&](Vec2 at) { return at + pose.position; }));
    }
    if (Has(Channel::Rotation)) {
        target.SetLocalRotation(
            rotation.Over(target.LocalRotation(), [&](float at) { return at + pose.rotation; }));
    }
    if (Has(Channel::Scale)) {
        target.SetLocalScale(scale.Over(target.LocalScale(), [&](Vec2 at) { return at * pose.scale; }));
    }
    if (Graphic* graphic = Has(Channel::Color) ? target.GetComponent<Graphic>() : nullptr) {
        graphic->color = color.Over(graphic->color, [&](Color own) { return own * pose.color; });
    }
    // Alpha has no overlay: a value that others set on the group is replaced the next time poses
    // are shown.
    if (Has(Channel::Alpha)) target.GetOrAddComponent<OpacityGroup>().alpha = pose.alpha;
    if (Sprite* sprite = Has(Channel::Sprite) ? SpriteOf(target) : nullptr) *sprite = *pose.sprite;
}
