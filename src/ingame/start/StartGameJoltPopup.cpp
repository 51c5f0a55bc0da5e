/*
 * Adds streak markers to the start popup, refreshed whenever a level is loaded into it, and a
 * handler that opens the page explaining them.
 */
#include "ingame/start/StartGameJoltPopup.h"

#include "foundation/screens/BaseScreen.h"
#include "ingame/start/JoltStreakMarkers.h"
#include "ingame/start/JoltTutorialPopup.h"
#include "ingame/tutorial/TutorialPopInfo.h"

namespace Corvalis {

REGISTER_COMPONENT(StartGameJoltPopup);

void StartGameJoltPopup::Describe(Description& d) {
    StartGamePopup::Describe(d);
    d.Field("markers", markers_);
    d.Handler("OnClickInfomation", this, &StartGameJoltPopup::OnClickInfomation);
}

void StartGameJoltPopup::LoadLevelData(int levelNum) {
    StartGamePopup::LoadLevelData(levelNum);
    markers_->Refresh();
}

void StartGameJoltPopup::OnClickInfomation() {
    BaseScreen::Pop<JoltTutorialPopup>([](JoltTutorialPopup* page) {
        // The title must match a row of the tutorial table; otherwise the page opens without its
        // texts.
        if (const tutorialInfo* info = TutorialPopInfo::GetInfoByName("Jolt Streak"))
            page->Initialize(*info, {});
    });
}

}  // namespace Corvalis
