#pragma once

#include "foundation/screens/Popup.h"
#include "play/rules/StartType.h"

namespace Corvalis {

struct LevelInfo;

/// Announces a level's goals, and closes with its first banner. On entering from the map, it then starts
/// play.
class LevelGoalsPopup final : public Popup {
public:
    void SetGoals(const LevelInfo& info, START_TYPE type);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine AutoKill();

    START_TYPE startType = START_TYPE::ST_NORMAL;
};

}  // namespace Corvalis
