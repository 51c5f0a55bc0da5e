#pragma once

#include "backend/economy/CoinsSystem.h"
#include "backend/economy/LivesSystem.h"
#include "foundation/singletons/MonoSingleton.h"

/// The shipped settings, the coins and the lives, in one place. Each can also be reached directly.
class GameInfoMgr final : public MonoSingleton<GameInfoMgr> {
public:
    const Corvalis::GameConfiguration& GameConfig() const { return Corvalis::KitSettings(); }
    ::CoinsSystem CoinsSystem() const { return {}; }
    ::LivesSystem LivesSystem() const { return {}; }
};
