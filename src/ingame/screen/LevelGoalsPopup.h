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
    /// The banner has no panel to carry it, and the badge would stand over the level's boosters.
    bool AllowsNoAdButton() const override { return false; }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine AutoKill();

    START_TYPE startType = START_TYPE::ST_NORMAL;
};

}  // namespace Corvalis
