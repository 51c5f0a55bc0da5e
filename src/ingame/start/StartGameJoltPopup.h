#pragma once

#include "ingame/start/StartGamePopup.h"

namespace Corvalis {

class JoltStreakMarkers;

/// The start popup with the jolt streak.
class StartGameJoltPopup final : public StartGamePopup {
public:
    void LoadLevelData(int levelNum) override;
    void OnClickInfomation();

    void Describe(Description& d) override;

private:
    Ref<JoltStreakMarkers> markers_;
};

}  // namespace Corvalis
