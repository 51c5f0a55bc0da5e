/*
 * Changes the life count in the player's record; the other methods all pass through SetLives,
 * which clamps and saves.
 */
#include "backend/economy/LivesSystem.h"

#include <algorithm>

#include "backend/records/UserInfoMgr.h"

void LivesSystem::AddLife(const Corvalis::GameConfiguration& config) {
    // The sum is made in 64 bits, so it cannot overflow before the clamp.
    SetLives(UserInfoMgr::UserInfo().num_lives + int64_t{1}, config);
}

void LivesSystem::RemoveLife(const Corvalis::GameConfiguration& config) {
    SetLives(UserInfoMgr::UserInfo().num_lives - int64_t{1}, config);
}

void LivesSystem::Refill(const Corvalis::GameConfiguration& config) {
    SetLives(config.MaxLives, config);
    UserInfoMgr::SaveMyinfoNet();
}

void LivesSystem::SetLives(int64_t lives, const Corvalis::GameConfiguration& config) {
    UserInfoMgr::UserInfo().num_lives = static_cast<int>(std::clamp<int64_t>(lives, 0, config.MaxLives));
    UserInfoMgr::saveLocal();
}
