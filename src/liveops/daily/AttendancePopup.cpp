#include "liveops/daily/AttendancePopup.h"

#include "backend/notifications/FirebasePushMgr.h"
#include "backend/records/Cooldown.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/text/Label.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "frontend/widgets/Countdown.h"
#include "liveops/daily/DailyBonusBtn.h"
#include "liveops/rewards/RewardPopup.h"

REGISTER_COMPONENT(AttendancePopup);

namespace {

constexpr int kDaysInCycle = 7;

}  // namespace

void AttendancePopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("dailyBonusBtns", dailyBonusBtns);
    d.Field("CollectBtn", CollectBtn);
    d.Field("TimerRoot", TimerRoot);
    d.Field("timerText", timerText);
    d.Handler("OnClickCollect", this, &AttendancePopup::OnClickCollect);
}

int AttendancePopup::GetDailyRewardIndex() {
    const int claimed = UserInfoMgr::UserInfo().attendant;
    if (!kDailyBonusWait.End() || claimed < 0) return 1;
    if (!kDailyBonusWait.IsOver()) return -1;
    return claimed < kDaysInCycle ? claimed + 1 : 1;
}

bool AttendancePopup::isDailyReward() {
    const bool isDue = GetDailyRewardIndex() > 0;
    if (!isDue) Qel::LogError("indx <= 0");
    return isDue;
}

std::optional<DateTime> AttendancePopup::NextClaimTime() {
    return kDailyBonusWait.End();
}

void AttendancePopup::OnStart() {
    Popup::OnStart();
    Init();
}

void AttendancePopup::Init() {
    const int today = GetDailyRewardIndex();
    for (int day = 1; DailyBonusBtn * cell : dailyBonusBtns) {
        const DailyBonus* bonus = DailyBonusMgr::Get()->GetInfo(day);
        cell->Object().SetActive(bonus != nullptr);
        if (bonus) cell->SetData(*bonus, day == today);
        ++day;
    }
    CollectBtn->SetActive(true);
    TimerRoot->SetActive(false);
    if (today < 0) setTimer();
}

void AttendancePopup::setTimer() {
    const auto end = kDailyBonusWait.End();
    if (!end) return;
    CollectBtn->SetActive(false);
    TimerRoot->SetActive(true);
    Countdown::Run(*timerText, *end, [this] { Init(); });
}

void AttendancePopup::OnClickCollect() {
    if (isDailyReward()) dailyBonusBtns.at(GetDailyRewardIndex() - 1)->OnClickBtn();
}

void AttendancePopup::Claim(const DailyBonus& bonus) {
    if (IsClosing()) return;
    kDailyBonusWait.Restart();
    UserInfoMgr::UserInfo().attendant = bonus.day % kDaysInCycle;
    RewardPopup::Pop(
        [bonus](RewardPopup* popup) { popup->SetInfo(bonus, UserInfoMgr::UserInfo().subscribed_vip); });
    Close();
    QelEventManager::dispatchEvent(EventId::kUpdateEvtTimer, ZEvent(EVENT_TYPE::ET_ATTENDANCE));
    FirebasePushMgr::Get()->RemindOfDailyBonus();
}
