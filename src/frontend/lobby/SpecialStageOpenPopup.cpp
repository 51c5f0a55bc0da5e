/*
 * Shows how many special stages the player has won, as text and as a bar, and leads on to their
 * map.
 */
#include "frontend/lobby/SpecialStageOpenPopup.h"

#include <algorithm>

#include "backend/records/UserInfoMgr.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/screens/ScreenTransition.h"

REGISTER_COMPONENT(SpecialStageOpenPopup);

void SpecialStageOpenPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("description", description_);
    d.Field("progressText", progressText_);
    d.Field("progressBar", progressBar_);
    d.Handler("OnPlayButtonPressed", this, &SpecialStageOpenPopup::OnPlayButtonPressed);
}

void SpecialStageOpenPopup::OnCreate() {
    Popup::OnCreate();
    constexpr int kStages = UserInfo::kSpecialStageCount;
    // event_next_level is the stage to play next, so three past the first means three won. The
    // clamp keeps a record below the first stage at 0.
    const int won =
        std::clamp(UserInfoMgr::UserInfo().event_next_level - UserInfo::kFirstSpecialStage, 0, kStages);
    description_->SetTerm("SpecialStage_Description", kStages);
    progressText_->SetText(fmt::format("{} / {}", won, kStages));
    // Without the cast, integer division would leave the bar empty until the last win.
    progressBar_->fillAmount = static_cast<float>(won) / kStages;
}

void SpecialStageOpenPopup::OnPlayButtonPressed() {
    // The transition must already be attached to this popup's object, with its destination set
    // there, as nothing here adds or fills it.
    GetComponent<ScreenTransition>()->PerformTransition();
}
