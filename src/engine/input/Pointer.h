#pragma once

#include "engine/core/Math.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Component.h"

/// What the input dispatcher tells a component about the pointer. Positions are in view pixels.
struct PointerEvent {
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel; away from the player is positive.
    float scroll = 0;
    /// The element that the press landed on.
    Ref<SceneObject> pressed;

    /// Where the pointer is in the object's own space.
    Vec2 LocalTo(const SceneObject& object) const { return ViewToLocal(object, position); }
};

// A component takes pointer events by also deriving from some of these. An event goes to the enabled
// components of the element under the pointer or, when it has none that takes it, of its nearest ancestor.

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Hears the end of every press that began on it: let go anywhere, taken away, or turned into a drag of
/// something else.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// A click is a press that begins and is let go on the same element, and drags nothing in between.
class ClickHandler {
public:
    virtual void OnClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// A press that may become a drag has begun, be it on a button inside.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

/// The component as a Handler, when it is one and is enabled.
template <class Handler>
Handler* AsLive(Component* component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// Where an event of that kind ends up: the element or its nearest ancestor that takes it, or null.
template <class Handler>
SceneObject* NearestTaker(SceneObject* element) {
    for (; element; element = element->Parent()) {
        for (const auto& component : element->Components()) {
            if (AsLive<Handler>(component.get())) return element;
        }
    }
    return nullptr;
}
