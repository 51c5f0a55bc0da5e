#include "liveops/hunts/TreasureHunt.h"

#include "backend/records/Cooldown.h"
#include "backend/records/UserInfoMgr.h"

namespace {

constexpr int kLevelsToChest = 3;
constexpr int kLevelsToKey = 5;
constexpr Cooldown kTimeForKey{&UserInfo::treasurehunt_time, std::chrono::hours(3)};
constexpr Cooldown kRestAfterChest{&UserInfo::treasurehunt_time, std::chrono::hours(24)};

}  // namespace

void TreasureHunt::PlaceChest(int wonLevel) {
    UserInfoMgr::UserInfo().treasurehunt_box_level = wonLevel + kLevelsToChest;
    UserInfoMgr::save();
}

void TreasureHunt::PlaceKey(int wonLevel) {
    UserInfoMgr::UserInfo().treasurehunt_key_level = wonLevel + kLevelsToKey;
    kTimeForKey.Restart();
    UserInfoMgr::save();
}

void TreasureHunt::MarkOpened() {
    UserInfoMgr::UserInfo().already_treasurehunted = true;
}

std::optional<DateTime> TreasureHunt::KeyDeadline() {
    return kTimeForKey.End();
}

bool TreasureHunt::EndIfOver() {
    UserInfo& user = UserInfoMgr::UserInfo();
    if (!user.already_treasurehunted && user.treasurehunt_key_level == 0) return false;
    const auto end = (user.already_treasurehunted ? kRestAfterChest : kTimeForKey).End();
    if (end && *end > UserInfo::Now()) return false;

    user.treasurehunt_box_level = 0;
    user.treasurehunt_key_level = 0;
    user.already_treasurehunted = false;
    user.treasurehunt_time.clear();
    UserInfoMgr::save();
    return true;
}

TreasureHunt::Marks TreasureHunt::MarksOnMap(int currentLevel) {
    const UserInfo& user = UserInfoMgr::UserInfo();
    if (user.already_treasurehunted || user.treasurehunt_box_level == 0) return {};
    if (user.treasurehunt_key_level == 0) return {.chest = user.treasurehunt_box_level};
    const auto deadline = KeyDeadline();
    if (!deadline || *deadline <= UserInfo::Now()) return {};
    return {.key = user.treasurehunt_key_level >= currentLevel ? user.treasurehunt_key_level : 0};
}
