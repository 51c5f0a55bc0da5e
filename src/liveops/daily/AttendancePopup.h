#pragma once

#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "foundation/screens/Popup.h"

class DailyBonusBtn;
class Label;
struct DailyBonus;

/// One reward a day, round a cycle of seven. A missed day does not start the cycle again.
class AttendancePopup final : public Popup {
public:
    /// The day that can be claimed now, from 1; -1 within 24 hours of the last claim.
    static int GetDailyRewardIndex();
    static bool isDailyReward();
    /// Nothing before the first claim.
    static std::optional<DateTime> NextClaimTime();

    /// Fills the cells.
    void Init();
    /// Puts the countdown to the next day in the place of the button.
    void setTimer();
    void OnClickCollect();
    /// Closes, and grants the day's rewards.
    void Claim(const DailyBonus& bonus);

    void Describe(Description& d) override;

private:
    void OnStart() override;

    std::vector<Ref<DailyBonusBtn>> dailyBonusBtns;
    Ref<SceneObject> CollectBtn;
    Ref<SceneObject> TimerRoot;
    Ref<Label> timerText;
};
