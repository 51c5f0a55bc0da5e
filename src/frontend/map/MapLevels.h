#pragma once

#include <algorithm>

#include "backend/records/UserInfoMgr.h"

/// Level numbers on whichever map the player is on.
namespace MapLevels {

inline constexpr int kLastSpecialStage = UserInfo::kFirstSpecialStage + UserInfo::kSpecialStageCount - 1;

/// The first level that has not been won.
inline int Current() {
    return std::max(UserInfoMgr::NextLevel(),
                    UserInfoMgr::isSpecialStage() ? UserInfo::kFirstSpecialStage : 1);
}

}  // namespace MapLevels
