#include "liveops/hunts/CollectItemEventPopup.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "frontend/widgets/Countdown.h"
#include "liveops/hunts/CollectItemInfoMgr.h"
#include "liveops/rewards/RewardPopup.h"

REGISTER_COMPONENT(CollectItemEventPopup);

namespace {

constexpr EVENT_TYPE kEvent = EVENT_TYPE::ET_COLLECT_ITEM;

}  // namespace

void CollectItemEventPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("countText", countText);
    d.Field("timerText", timerText);
    d.Field("gradeText", gradeText);
    d.Field("progressbar", progressbar);
    d.Field("boxImage", boxImage);
    d.Field("btnText", btnText);
    d.Field("boxSprites", boxSprites);
    d.Handler("OnRecvRewardPressed", this, &CollectItemEventPopup::OnRecvRewardPressed);
}

void CollectItemEventPopup::OnStart() {
    Popup::OnStart();
    QelEventManager::addEventListener(EventId::kOnUserData, this, &CollectItemEventPopup::init);
    QelEventManager::addEventListener(EventId::kUpdateEvtTimer, this, [this](const ZEvent& event) {
        if (event.Value<EVENT_TYPE>() == kEvent) init();
    });
    SrvInfo::isActivated(kEvent, true) ? init() : Close();
}

void CollectItemEventPopup::init() {
    const auto event = UserInfoMgr::SrvInfo().GetEventInfo(kEvent);
    if (!event) return Qel::LogErrorFormat("evt == null {}", EnumName(kEvent));
    if (event->Until() <= UserInfo::Now()) return Close();
    SetTargetTime(event->Until());
    if (const CollectRewardInfo* grade = CollectItemInfoMgr::CurrentGrade()) ShowGrade(*grade);
}

void CollectItemEventPopup::ShowGrade(const CollectRewardInfo& grade) {
    const int collected = UserInfoMgr::UserInfo().collectItemCount;
    progressbar->fillAmount = static_cast<float>(collected) / std::max(grade.count, 1);
    countText->SetText(fmt::format("{}/{}", collected, grade.count));
    gradeText->SetText(fmt::format("{} : {}", Localization::Translate("Grade"), grade.level));
    for (const Sprite& sprite : boxSprites) {
        if (sprite.Name().find(grade.reward_box) != std::string::npos) boxImage->sprite = sprite;
    }
    if (collected >= grade.count) btnText->SetTerm("Collect");
}

void CollectItemEventPopup::SetTargetTime(DateTime targetTime) {
    Countdown::Run(*timerText, targetTime, [this] { Close(); });
}

void CollectItemEventPopup::OnRecvRewardPressed() {
    UserInfo& user = UserInfoMgr::UserInfo();
    const CollectRewardInfo* grade = CollectItemInfoMgr::CurrentGrade();
    if (!grade)
        Log::Error(
            fmt::format("CollectItemInfo has no grade {}, so nothing is granted", user.collectItemLevel));
    if (grade && user.collectItemCount >= grade->count) {
        RewardPopup::PopBox(grade->reward_box);
        user.collectItemLevel = std::min(user.collectItemLevel + 1, CollectItemInfoMgr::kLastGrade);
        user.collectItemCount = 0;
    }
    Close();
}
