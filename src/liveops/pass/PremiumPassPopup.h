#pragma once

#include <vector>

#include "engine/data/Template.h"
#include "foundation/screens/Popup.h"
#include "liveops/pass/PassProgress.h"

class PremiumPassItem;

/// The ladder of the season, a row for each level, and the offer of the pass.
class PremiumPassPopup final : public Popup {
public:
    void OnBuyButtonPressed();

    void Describe(Description& d) override;

private:
    void OnStart() override;
    void AddRows();
    void ShowSeason();
    void OnPassGranted();

    PassProgress progress_;
    Ref<SceneObject> PremiumPassItems;
    Template PremiumPassItemPrefab;
    /// What lies above the first level that is not reached yet, and between the other rows.
    Template lockImg;
    Template lineImg;
    Ref<SceneObject> BuyBtnObject;
    /// Takes the buy button's place.
    Ref<SceneObject> ownedMark_;
    Ref<Label> RemainDayText;
    std::vector<Ref<PremiumPassItem>> PremiumPassItemList;
};
