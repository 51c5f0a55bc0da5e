/*
 * Fills a tutorial page with a row's texts and refreshes the streak markers, without going through
 * the base Initialize, which would look for a picture.
 */
#include "ingame/start/JoltTutorialPopup.h"

#include "engine/data/Description.h"
#include "ingame/start/JoltStreakMarkers.h"

namespace Corvalis {

REGISTER_COMPONENT(JoltTutorialPopup);

void JoltTutorialPopup::Describe(Description& d) {
    TutorialPopup::Describe(d);
    d.Field("markers", markers_);
}

void JoltTutorialPopup::Initialize(const tutorialInfo& info, Action action) {
    SetTexts(info, std::move(action));
    markers_->Refresh();
}

}  // namespace Corvalis
