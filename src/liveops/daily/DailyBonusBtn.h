#pragma once

#include "engine/scene/Component.h"
#include "liveops/daily/DailyBonusMgr.h"

class Image;
class Label;
class RewardObj;

/// The cell of one day in the attendance popup.
class DailyBonusBtn final : public Component {
public:
    void SetData(const DailyBonus& bonus, bool isToday);
    /// Claims the day, if it is today.
    void OnClickBtn();
    void DimmedAllImage(bool isDimmed, const Image* except);

    void Describe(Description& d) override;

private:
    Ref<Label> dayLabel;
    /// The last day's cell has none: its picture is fixed.
    Ref<RewardObj> icon_;
    Ref<SceneObject> todayBackground;
    Ref<Image> recvDimmed;
    Ref<SceneObject> effectRoot;
    DailyBonus info;
};
