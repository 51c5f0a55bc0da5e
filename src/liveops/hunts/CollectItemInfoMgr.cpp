#include "liveops/hunts/CollectItemInfoMgr.h"

#include "backend/records/UserInfoMgr.h"

namespace {

constexpr int kNoRun = -1;

/// A run is known by the minute at which it starts.
int RunId(const SrvEvent& event) {
    return static_cast<int>(floor<std::chrono::minutes>(event.Start()).time_since_epoch().count());
}

}  // namespace

void CollectRewardInfo::Describe(Description& d) {
    d.Field("level", level).Within(0, kLargestTableNumber);
    d.Field("count", count).Within(0, kLargestTableNumber);
    d.Field("reward_box", reward_box);
}

void CollectGradeInfo::Describe(Description& d) {
    d.Field("type", type);
    d.Field("reward_info", reward_info);
}

const CollectGradeInfo* CollectItemInfoMgr::GetInfo(std::string_view type) {
    const CollectGradeInfo* grades = FindRow(&CollectGradeInfo::type, type);
    if (!grades && data) Qel::LogError("CollectGradeInfo GetInfo(string type");
    return grades;
}

const CollectRewardInfo* CollectItemInfoMgr::GetInfo(std::string_view type, int level) {
    if (const CollectGradeInfo* grades = GetInfo(type)) {
        const auto found = std::ranges::find(grades->reward_info, level, &CollectRewardInfo::level);
        if (found != grades->reward_info.end()) return &*found;
    }
    Qel::LogError("CollectRewardInfo GetInfo(string type, int level");
    return nullptr;
}

const CollectRewardInfo* CollectItemInfoMgr::CurrentGrade() {
    return Get()->GetInfo(kDiamond, UserInfoMgr::UserInfo().collectItemLevel);
}

bool CollectItemInfoMgr::IsGoalReached() {
    if (!SrvInfo::isActivated(EVENT_TYPE::ET_COLLECT_ITEM, true)) return false;
    const CollectRewardInfo* grade = CurrentGrade();
    return grade && UserInfoMgr::UserInfo().collectItemCount >= grade->count;
}

void CollectItemInfoMgr::CheckEventRun() {
    const auto event = UserInfoMgr::SrvInfo().GetEventInfo(EVENT_TYPE::ET_COLLECT_ITEM);
    UserInfo& user = UserInfoMgr::UserInfo();
    if (event && RunId(*event) == user.collect_item_event_id) return;
    user.collect_item_event_id = event ? RunId(*event) : kNoRun;
    user.collectItemLevel = 1;
    user.collectItemCount = 0;
    if (event) UserInfoMgr::saveLocal();
}
