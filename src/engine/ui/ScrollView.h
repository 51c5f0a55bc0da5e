#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"

/// Moves its content up and down by drags and the wheel. The content glides on after a drag, and stretches
/// and springs back at its ends. It is seen through its parent, which usually has a Mask; code may set its
/// position directly.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    Ref<SceneObject> content;
    /// Optional: a bar that shows which stretch of the content is in view, within its own parent.
    Ref<SceneObject> thumb;
    /// Without it the content stops dead at its ends.
    bool isElastic = true;

    Signal<const PointerEvent&> onBeginDrag;
    Signal<const PointerEvent&> onDrag;
    Signal<const PointerEvent&> onEndDrag;

    /// 0 with the bottom of the content in view, 1 with its top.
    float Fraction() const;
    void SetFraction(float fraction);
    /// Brings a height in the content's own space as near to the middle of the view as the ends allow.
    void CenterOn(float height);
    void CenterOn(const SceneObject& descendant);
    /// Moving by itself, after a fling or back from a stretch.
    bool IsGliding() const;

    void OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void Describe(Description& d) override;

protected:
    void OnDisable() override;
    /// Called after a jump and at the end of every frame.
    virtual void FollowContent();

    SceneObject& Window() const { return *content->Parent(); }

private:
    /// The positions of the content at which its top, and its bottom, meets the window's.
    struct Range {
        float top, bottom;
    };

    void OnLateUpdate() override;

    Range ContentRange() const;
    float Clamped(float position) const;
    float Position() const { return content->LocalPosition().y; }
    void MoveTo(float position);
    void JumpTo(float position);
    void Coast(float seconds);

    bool isDragging_ = false;
    /// From the pointer to the content, during a drag.
    float grip_ = 0;
    float velocity_ = 0;
    /// What slows the present glide: a fling runs on for longer than a turn of the wheel.
    float friction_ = 1;
};
