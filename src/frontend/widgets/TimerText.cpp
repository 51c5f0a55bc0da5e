/*
 * Finds the moment that a feature waits for and leaves the counting to Countdown, which writes
 * into `timerText`. The search runs at the start, whenever user data arrives, and when the timer
 * event names this type, so a changed date replaces the running countdown.
 */
#include "frontend/widgets/TimerText.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/log/Qel.h"
#include "frontend/widgets/Countdown.h"
#include "liveops/daily/AttendancePopup.h"
#include "liveops/wheels/RoulettePopup.h"

REGISTER_COMPONENT(TimerText);

void TimerText::Describe(Description& d) {
    d.Field("etType", etType);
    d.Field("image", image);
    d.Field("idleCaption", idleCaption);
    d.Field("timerText", timerText);
    d.Field("isOnTimeHide", isOnTimeHide);
    d.Field("finished", finished);
}

void TimerText::OnStart() {
    init();
    QelEventManager::addEventListener(EventId::kOnUserData, this, &TimerText::init);
    QelEventManager::addEventListener(EventId::kUpdateEvtTimer, this, [this](const ZEvent& event) {
        if (event.Value<EVENT_TYPE>() == etType) init();
    });
}

void TimerText::init() {
    const std::optional<DateTime> target = FindTarget();
    // A moment that has already passed counts as none: the idle caption shows, and `finished` is
    // not raised.
    if (target && *target > UserInfo::Now()) return SetTargetTime(*target);
    Countdown::Stop(*timerText);
    ShowCountdown(false);
}

void TimerText::SetTargetTime(DateTime targetTime) {
    ShowCountdown(true);
    Countdown::Run(*timerText, targetTime, Bind(this, [this] {
        // Hiding comes before `finished`, so a listener that sets a new target has its countdown
        // left on show.
        if (isOnTimeHide) ShowCountdown(false);
        finished.Invoke();
    }));
}

std::optional<DateTime> TimerText::FindTarget() const {
    if (etType == EVENT_TYPE::ET_LOBBY_ROULETTE) return RoulettePopup::NextFreeSpinTime();
    if (etType == EVENT_TYPE::ET_ATTENDANCE) return AttendancePopup::NextClaimTime();
    // A type other than the two above needs a server event; without one the failure is logged and
    // nothing is counted.
    if (const auto event = UserInfoMgr::SrvInfo().GetEventInfo(etType)) return event->Until();
    Qel::LogErrorFormat("evt == null {}", EnumName(etType));
    return std::nullopt;
}

void TimerText::ShowCountdown(bool isShown) {
    image->SetActive(isShown);
    if (idleCaption) idleCaption->SetActive(!isShown);
}
