/*
 * Moves screen elements aside while the player drags the map. ScrollEventRaiser turns the drags of
 * its scroll views into two bus events, and LevelScreenOutTweener answers them by playing its
 * tween forwards and later in reverse. The two sides share only the event ids.
 */
#include "frontend/map/ScrollEvents.h"

#include "engine/tween/Tweeners.h"
#include "engine/ui/ScrollView.h"
#include "foundation/events/QelEventManager.h"

REGISTER_COMPONENT(ScrollEventRaiser);
REGISTER_COMPONENT(LevelScreenOutTweener);

namespace {

constexpr float kReturnDelay = 0.8f;

auto Announce(std::string_view id) {
    // The handler keeps a view of the id, not a copy, so the id's text must outlive the scroll
    // view's handlers.
    return [id](const PointerEvent& event) { QelEventManager::dispatchEvent(id, ZEvent(event)); };
}

}  // namespace

void ScrollEventRaiser::Describe(Description& d) {
    d.Field("scrollRect", scrollRect);
    d.Field("nestedScrollRect", nestedScrollRect);
}

void ScrollEventRaiser::OnStart() {
    for (ScrollView* view : {scrollRect, nestedScrollRect}) {
        if (!view) continue;
        view->onBeginDrag.Add(this, Announce(EventId::kLevelScrollStart));
        view->onEndDrag.Add(this, Announce(EventId::kLevelScrollEnd));
    }
}

void LevelScreenOutTweener::OnStart() {
    tweenPos = GetComponent<PositionTweener>();
    QelEventManager::addEventListener(EventId::kLevelScrollStart, this, &LevelScreenOutTweener::SlideOut);
    QelEventManager::addEventListener(EventId::kLevelScrollEnd, this, [this] { StartRoutine(SlideBack()); });
}

void LevelScreenOutTweener::SlideOut() {
    // Cancels a return still waiting from an earlier drag, which would otherwise bring the object
    // back during this one.
    StopAllRoutines();
    // SlideBack leaves its delay on the shared tween, and sliding out should start at once.
    tweenPos->delay = 0;
    tweenPos->PlayForward();
}

Routine LevelScreenOutTweener::SlideBack() {
    // After a very short drag the way out is still playing; it finishes before the return is set
    // up.
    co_await Until([this] { return !tweenPos->IsPlaying(); });
    tweenPos->delay = kReturnDelay;
    tweenPos->PlayReverse();
}
