/*
 * Follows one press from frame to frame and tells the elements concerned. BeginPress settles who
 * will hear of its release, click and drag; ContinuePress may turn it into a drag, which rules out
 * the click; EndPress closes whatever is still open. Dispatch belongs after Input::BeginFrame,
 * whose state it reads once a frame.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"

namespace {

/// How far, in the dragged element's own units, a press must travel to become a drag.
constexpr float kDragThreshold = 24;

// In the order of enabling. The last one is current, and when it is disabled the one before takes
// over.
Global<std::vector<Ref<InputDispatcher>>> enabledDispatchers;

/// Calls an event's method on each of the target's enabled components that takes it.
template <class Handler>
void Send(SceneObject* target, void (Handler::*method)(const PointerEvent&), PointerEvent event) {
    // Callers pass the result of NearestTaker unchecked, so null is usual here.
    if (!target) return;
    // A handler may add or remove components, which would upset a walk over the object's own list.
    // AsLive is asked right before each call, so a component that an earlier handler disabled is
    // left out.
    std::vector<Ref<Component>> components;
    for (const auto& component : target->Components()) components.emplace_back(component.get());
    for (Component* component : components) {
        Handler* handler = AsLive<Handler>(component);
        if (handler) Guarded([&] { (handler->*method)(event); });
    }
}

}  // namespace

REGISTER_COMPONENT(InputDispatcher);

InputDispatcher* InputDispatcher::Current() {
    return enabledDispatchers->empty() ? nullptr : enabledDispatchers->back().Get();
}

void InputDispatcher::OnEnable() {
    enabledDispatchers->emplace_back(this);
}

void InputDispatcher::OnDisable() {
    std::erase_if(*enabledDispatchers, [this](InputDispatcher* other) { return !other || other == this; });
    // Those who heard of the press hear of its end, but get no click.
    EndPress(false);
}

void InputDispatcher::Dispatch() {
    // Must come before the position is overwritten. The wheel, further down, is passed on only in
    // frames without a press.
    event_.delta = Input::PointerPosition() - event_.position;
    event_.position = Input::PointerPosition();
    event_.scroll = Input::Wheel();

    if (Input::PointerWentDown()) {
        BeginPress();
    } else if (Input::PointerWentUp()) {
        EndPress(!Input::PointerWasCancelled());
    } else if (Input::IsPointerHeld()) {
        ContinuePress();
    } else if (event_.scroll != 0) {
        Scroll();
    }
}

void InputDispatcher::BeginPress() {
    SceneObject* element = ElementAt(event_.position);
    // The pointer may have jumped here from where the last touch ended, and that is no movement of
    // this press.
    event_.delta = Vec2{0};
    event_.pressPosition = event_.position;
    event_.pressed = element;
    // The targets can differ: for a button in a scrolling list, the click may go to the button and
    // the drag to the list. They are settled before any handler runs and can change the scene.
    upTarget_ = NearestTaker<PointerUpHandler>(element);
    clickTarget_ = NearestTaker<ClickHandler>(element);
    dragTarget_ = NearestTaker<DragHandler>(element);

    Send(NearestTaker<PointerDownHandler>(element), &PointerDownHandler::OnPointerDown, event_);
    Send(dragTarget_, &DragHandler::OnGrab, event_);
}

void InputDispatcher::ContinuePress() {
    if (!dragTarget_) return;
    if (!isDragging_) {
        // The start is converted anew each frame, so both points are measured in the target's
        // present pose. If one of its units covers 2 view pixels, a drag begins after 48 pixels.
        const Vec2 start = ViewToLocal(*dragTarget_, event_.pressPosition);
        if (glm::distance(start, event_.LocalTo(*dragTarget_)) < kDragThreshold) return;
        isDragging_ = true;
        clickTarget_ = nullptr;
        // Another element's press ends here, as the drag has taken it over. If the dragged element
        // is the one pressed, it hears of the release at the real end.
        if (upTarget_.Get() != dragTarget_.Get()) LetGoOfPressed();
        Send(dragTarget_, &DragHandler::OnBeginDrag, event_);
    }
    // The frame that begins a drag also sends its first OnDrag.
    Send(dragTarget_, &DragHandler::OnDrag, event_);
}

void InputDispatcher::EndPress(bool mayClick) {
    // The members are emptied before any handler runs, so if one of them ends the press again, by
    // disabling this dispatcher, nothing is sent twice.
    const Ref<SceneObject> clicked = std::exchange(clickTarget_, nullptr);
    const Ref<SceneObject> dragged = std::exchange(dragTarget_, nullptr);
    // Decided before the handlers below can move or hide elements. Comparing the takers lets a
    // press begin on a button's label and end on its icon.
    const bool isClick =
        mayClick && clicked && NearestTaker<ClickHandler>(ElementAt(event_.position)) == clicked.Get();

    LetGoOfPressed();
    if (std::exchange(isDragging_, false)) Send(dragged, &DragHandler::OnEndDrag, event_);
    if (isClick) Send(clicked, &ClickHandler::OnClick, event_);
}

void InputDispatcher::LetGoOfPressed() {
    // Emptying the target makes a second call do nothing, as at the end of a drag that has already
    // let go.
    Send(std::exchange(upTarget_, nullptr), &PointerUpHandler::OnPointerUp, event_);
}

void InputDispatcher::Scroll() {
    Send(NearestTaker<ScrollHandler>(ElementAt(event_.position)), &ScrollHandler::OnScroll, event_);
}
