/*
 * Works out where objects lie, lazily. Setters that change placement_ call Moved, which marks the
 * object and its descendants stale; getters recompute a stale pose when it is asked for.
 * RefreshWorldPose reads the parent's size and transform, which refreshes stale ancestors first,
 * and Moved relies on this when it stops at an object already stale. The world setters convert
 * their value into the parent's terms and go through the local ones.
 */
#include "engine/scene/SceneObject.h"

void SceneObject::Moved() {
    // A fresh pose needs its parent's, so the descendants of a stale object are already stale.
    if (std::exchange(isPoseStale_, true)) return;
    for (const auto& child : children_) child->Moved();
    if (!moveWatcher_) return;
    RefreshWorldPose();  // Or the next move would go unnoticed.
    moveWatcher_();
}

void SceneObject::WatchMoves(std::function<void()> watcher) {
    moveWatcher_ = std::move(watcher);
    // Moved says nothing of an object that is already stale, so a watched one must start out
    // fresh.
    RefreshWorldPose();
}

Vec2 SceneObject::AnchorSpan() const {
    return parent_ ? parent_->Size() * (placement_.anchorMax - placement_.anchorMin) : Vec2{0};
}

Vec2 SceneObject::AnchorPoint() const {
    if (!parent_) return Vec2{0};
    // The pivot picks a point between the anchors: with anchors at 0 and 1, a pivot of 0.25 and a
    // parent 200 wide whose own pivot is 0.5, the result is 200 * (0.25 - 0.5) = -50.
    const Vec2 anchor = glm::mix(placement_.anchorMin, placement_.anchorMax, placement_.pivot);
    return parent_->Size() * (anchor - parent_->placement_.pivot);
}

void SceneObject::RefreshWorldPose() const {
    size_ = AnchorSpan() + placement_.size;
    const Affine local =
        Affine::From(AnchorPoint() + placement_.position, placement_.rotation, placement_.scale);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    isPoseStale_ = false;
}

const Affine& SceneObject::LocalToWorld() const {
    if (isPoseStale_) RefreshWorldPose();
    return localToWorld_;
}

Vec2 SceneObject::Size() const {
    if (isPoseStale_) RefreshWorldPose();
    return size_;
}

Rect SceneObject::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * placement_.pivot.x, -size.y * placement_.pivot.y, size.x, size.y};
}

void SceneObject::SetPlacement(const Placement& placement) {
    placement_ = placement;
    Moved();
}

void SceneObject::SetLocalPosition(Vec2 position) {
    if (std::exchange(placement_.position, position) != position) Moved();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(placement_.rotation, degrees) != degrees) Moved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(placement_.scale, scale) != scale) Moved();
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    placement_.anchorMin = min;
    placement_.anchorMax = max;
    Moved();
}

void SceneObject::SetPivot(Vec2 pivot) {
    placement_.pivot = pivot;
    Moved();
}

void SceneObject::SetSize(Vec2 size) {
    // In a parent 200 wide with anchors at 0 and 1, a size of 180 is stored as -20.
    const Vec2 beyondAnchors = size - AnchorSpan();
    if (std::exchange(placement_.size, beyondAnchors) != beyondAnchors) Moved();
}

void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
    placement_.size = max - min;
    // The inverse of OffsetMin, so the new size must be in place first.
    placement_.position = min + placement_.size * placement_.pivot;
    Moved();
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) - AnchorPoint() : position);
}

float SceneObject::Rotation() const {
    return placement_.rotation + (parent_ ? parent_->Rotation() : 0);
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0));
}

Vec2 SceneObject::WorldScale() const {
    return placement_.scale * (parent_ ? parent_->WorldScale() : Vec2{1});
}
