/*
 * Loads the popup switches on first request and keeps them for later callers.
 */
#pragma once

#include <optional>

#include "backend/tables/DataBase.h"
#include "foundation/singletons/MonoSingleton.h"

/// Switches for two of the lobby's automatic popups.
struct GameInf_InAsset {
    bool LevelScreenPiggyPop = true;
    bool LevelScreenFreeCoinPop = true;

    void Describe(Description& d) {
        d.Field("LevelScreenPiggyPop", LevelScreenPiggyPop);
        d.Field("LevelScreenFreeCoinPop", LevelScreenFreeCoinPop);
    }
};

class GameInfoInAssetMgr final : public MonoSingleton<GameInfoInAssetMgr> {
public:
    const std::optional<GameInf_InAsset>& GetInfo() {
        // A failed load leaves `data` empty, so the next call tries again. Callers must test the
        // optional before they read a switch.
        if (!data) data = DataBase::LoadLastKnown<GameInf_InAsset>("GameInf_InAsset");
        return data;
    }

private:
    std::optional<GameInf_InAsset> data;
};
