/*
 * Moves a content object up and down behind a window by drag, wheel, glide or jump. Positions are
 * the content's local y, and ContentRange gives the two between which it may rest. A drag moves
 * the content directly and measures its velocity; once the drag ends, Coast spends that velocity
 * in each late update and draws the content back if it is past an end. Jumps stop the glide and
 * are clamped. FollowContent then brings the thumb into line, and a subclass can extend it to
 * update what is shown.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/data/Description.h"

namespace {

// Rates are per second: a quantity falls to 1/e of itself in 1/rate seconds.
constexpr float kGlideFriction = 3;
constexpr float kWheelFriction = 12;
constexpr float kOvershootFriction = 30;
constexpr float kSpringRate = 12;
constexpr float kVelocityTracking = 20;

constexpr float kRestingSpeed = 12;
constexpr float kRestingDistance = 0.5f;
constexpr float kLongestStretch = 260;
constexpr float kWheelNotch = 200;

// The share that is left after a time. Shares of successive frames multiply, so the result is the
// same at any frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far the content follows a pull past its end.
float Stretch(float pull) {
    // Starts at half the pull and approaches kLongestStretch without reaching it: a pull of 520
    // gives 130.
    return pull * kLongestStretch / (std::abs(pull) + 2 * kLongestStretch);
}

/// The pull that gives a stretch.
float Pull(float stretch) {
    // The inverse of Stretch, so 130 gives 520 again. The lower bound avoids a division by zero at
    // full stretch.
    return stretch * 2 * kLongestStretch / std::max(kLongestStretch - std::abs(stretch), 1.0f);
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Description& d) {
    d.Field("content", content);
    d.Field("thumb", thumb);
    d.Field("isElastic", isElastic);
}

float ScrollView::Fraction() const {
    const auto [top, bottom] = ContentRange();
    // Gives 1 at the top and 0 at the bottom. The top has the smaller position, because the
    // content moves up to show its lower end.
    return top == bottom ? 1 : Clamp01((bottom - Position()) / (bottom - top));
}

void ScrollView::SetFraction(float fraction) {
    const auto [top, bottom] = ContentRange();
    JumpTo(Lerp(bottom, top, fraction));
}

void ScrollView::CenterOn(float height) {
    const float aboveBottom = height - content->LocalRect().y;
    // With content of 1000 in a window of 400, a height 700 above the bottom needs 500 hidden
    // below the window. JumpTo takes care of the upper end.
    JumpTo(ContentRange().bottom - std::max(aboveBottom - Window().Size().y / 2, 0.0f));
}

void ScrollView::CenterOn(const SceneObject& descendant) {
    float height = descendant.LocalRect().Center().y;
    // Summed step by step, since the world's matrices are flat while a popup grows from nothing.
    for (const SceneObject* step = &descendant; step != content.Get(); step = step->Parent()) {
        const Placement& placement = step->GetPlacement();
        const Rect parent = step->Parent()->LocalRect();
        const float anchor = Lerp(placement.anchorMin.y, placement.anchorMax.y, placement.pivot.y);
        // Turns a height in this step's space into one in its parent's, leaving out scale and
        // rotation. The walk ends at the content, so the descendant must lie within it.
        height += parent.y + parent.height * anchor + placement.position.y;
    }
    CenterOn(height);
}

bool ScrollView::IsGliding() const {
    return !isDragging_ && (velocity_ != 0 || Position() != Clamped(Position()));
}

void ScrollView::OnGrab(const PointerEvent&) {
    velocity_ = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragging_ = true;
    const float end = Clamped(Position());
    // Keeps the distance between pointer and content, with any stretch turned back into its pull;
    // otherwise OnDrag would stretch it twice and the content would jump. Taking off the delta
    // makes the movement that began the drag count.
    grip_ = end + Pull(Position() - end) - ViewToLocal(Window(), event.position - event.delta).y;
    onBeginDrag.Invoke(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float before = Position();
    const float wanted = event.LocalTo(Window()).y + grip_;
    const float end = Clamped(wanted);
    MoveTo(isElastic ? end + Stretch(wanted - end) : end);

    // Blends each new speed into the old one, so that a single uneven frame does not decide the
    // throw. At 60 frames a second about 0.72 of the old speed stays.
    if (const float seconds = Clock::UnscaledDelta(); seconds > 0)
        velocity_ = Lerp((Position() - before) / seconds, velocity_, Decay(kVelocityTracking, seconds));
    onDrag.Invoke(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    isDragging_ = false;
    friction_ = kGlideFriction;
    onEndDrag.Invoke(event);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // A glide covers its speed divided by the friction; the wheel's glide never aims past an end.
    const float turn = -event.scroll * kWheelNotch;
    // What is left of a glide in the same direction is added, so quick notches add up, while a
    // turn the other way drops it. This needs the old friction, before it is replaced below.
    const float underWay = velocity_ * turn > 0 ? velocity_ / friction_ : 0;
    friction_ = kWheelFriction;
    velocity_ = (Clamped(Position() + underWay + turn) - Position()) * friction_;
}

void ScrollView::OnDisable() {
    // A view disabled in mid-drag would otherwise still count as dragged, and OnLateUpdate would
    // not let it coast.
    isDragging_ = false;
    velocity_ = 0;
}

void ScrollView::OnLateUpdate() {
    if (!isDragging_) Coast(Clock::UnscaledDelta());
    FollowContent();
}

void ScrollView::Coast(float seconds) {
    // The exact distance covered while the speed decays, so a glide ends at the same place at any
    // frame rate.
    const float position = Position() + velocity_ * (1 - Decay(friction_, seconds)) / friction_;
    const float end = Clamped(position);
    const float overshoot = isElastic ? (position - end) * Decay(kSpringRate, seconds) : 0;
    // Past an end the speed dies much faster, which leaves the spring to bring the content back.
    velocity_ *= Decay(position == end ? friction_ : kOvershootFriction, seconds);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    MoveTo(std::abs(overshoot) < kRestingDistance ? end : end + overshoot);
}

void ScrollView::FollowContent() {
    if (!thumb) return;
    const float shown = Window().Size().y / std::max(content->Size().y, 1.0f);
    // With 0.4 of the content shown, the thumb spans 0.6 to 1 at the top and 0 to 0.4 at the
    // bottom.
    const float below = (1 - shown) * Fraction();
    thumb->SetActive(shown < 1);
    if (shown < 1) thumb->SetAnchors({0, below}, {1, below + shown});
}

ScrollView::Range ScrollView::ContentRange() const {
    const Placement& placement = content->GetPlacement();
    const float window = Window().Size().y;
    const float height = content->Size().y;
    const float anchor = Lerp(placement.anchorMin.y, placement.anchorMax.y, placement.pivot.y);
    // The position at which the lower edges meet. With pivot and anchor at the top, content of
    // 1000 in a window of 400 ranges from 0 to 600.
    const float bottom = height * placement.pivot.y - window * anchor;
    if (height >= window) return {bottom - (height - window), bottom};

    // Content that is too short to scroll rests at the side of its pivot.
    const float rest = bottom + (window - height) * placement.pivot.y;
    return {rest, rest};
}

float ScrollView::Clamped(float position) const {
    const auto [top, bottom] = ContentRange();
    return std::clamp(position, top, bottom);
}

void ScrollView::MoveTo(float position) {
    if (position != Position()) content->SetLocalPosition({content->LocalPosition().x, position});
}

void ScrollView::JumpTo(float position) {
    velocity_ = 0;
    // Moves the grip along, so that a drag under way goes on from the new place. It must come
    // before MoveTo changes the position.
    grip_ += Clamped(position) - Position();
    MoveTo(Clamped(position));
    FollowContent();
}
