#include "liveops/daily/DailyBonusBtn.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/ui/AnimatedButton.h"
#include "foundation/util/Qel_Utill.h"
#include "liveops/daily/AttendancePopup.h"
#include "liveops/rewards/RewardObj.h"

REGISTER_COMPONENT(DailyBonusBtn);

namespace {

constexpr std::string_view kReceivedTint = "575757";

}  // namespace

void DailyBonusBtn::Describe(Description& d) {
    d.Field("dayLabel", dayLabel);
    d.Field("icon", icon_);
    d.Field("todayBackground", todayBackground);
    d.Field("recvDimmed", recvDimmed);
    d.Field("effectRoot", effectRoot);
    d.Handler("OnClickBtn", this, &DailyBonusBtn::OnClickBtn);
}

void DailyBonusBtn::SetData(const DailyBonus& bonus, bool isToday) {
    info = bonus;
    dayLabel->SetTerm("Attendance_Day", info.day);
    if (icon_ && !info.rewards.empty())
        icon_->SetData(info.rewards.front().type, info.rewards.front().amount);
    const bool isReceived = !isToday && info.day <= UserInfoMgr::UserInfo().attendant;
    recvDimmed->Object().SetActive(isReceived);
    DimmedAllImage(isReceived, recvDimmed);
    effectRoot->SetActive(!isReceived);
    todayBackground->SetActive(isToday);
    GetComponent<AnimatedButton>()->SetEnabled(isToday);
}

void DailyBonusBtn::DimmedAllImage(bool isDimmed, const Image* except) {
    const Color tint = isDimmed ? Qel_Utill::HexToColor(kReceivedTint) : kWhite;
    for (Graphic* graphic : Object().GetComponentsInChildren<Graphic>(true)) {
        if (graphic != except && !dynamic_cast<Label*>(graphic)) graphic->color = tint;
    }
}

void DailyBonusBtn::OnClickBtn() {
    if (todayBackground->IsActive()) Object().GetComponentInParent<AttendancePopup>()->Claim(info);
}
