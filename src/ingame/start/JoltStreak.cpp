/*
 * Shows how far the player's jolt streak has come by playing the tweens under one of three
 * markers. The start popup and its help page both hold the marker component and refresh it after
 * their own content is filled in. The component keeps no streak of its own: Refresh reads
 * joltEventLevel from the user record.
 */
#include "ingame/start/JoltStreak.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/tween/Tweener.h"
#include "foundation/screens/BaseScreen.h"
#include "ingame/tutorial/TutorialPopInfo.h"

namespace Corvalis {

REGISTER_COMPONENT(JoltStreakMarkers);
REGISTER_COMPONENT(StartGameJoltPopup);
REGISTER_COMPONENT(JoltTutorialPopup);

void JoltStreakMarkers::Describe(Description& d) {
    d.Field("jolt1Root", jolt1Root);
    d.Field("jolt2Root", jolt2Root);
    d.Field("jolt3Root", jolt3Root);
}

void JoltStreakMarkers::Refresh() {
    const int streak = UserInfoMgr::UserInfo().joltEventLevel;
    // A negative level leaves the markers just as they were.
    if (streak < 0) return;
    ActivateJolt(*jolt1Root, streak == 1);
    ActivateJolt(*jolt2Root, streak == 2);
    // The last marker stands for three and above, so a level of 5 plays it and stops the other
    // two.
    ActivateJolt(*jolt3Root, streak >= 3);
}

void JoltStreakMarkers::ActivateJolt(SceneObject& marker, bool activate) {
    for (Tweener* tween : marker.GetComponentsInChildren<Tweener>())
        activate ? tween->PlayForward() : tween->SetEnabled(false);
}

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
        // Without a row of that title the page still opens, but Initialize is not called.
        if (const tutorialInfo* info = TutorialPopInfo::GetInfoByName("Jolt Streak"))
            page->Initialize(*info, {});
    });
}

void JoltTutorialPopup::Describe(Description& d) {
    TutorialPopup::Describe(d);
    d.Field("markers", markers_);
}

void JoltTutorialPopup::Initialize(const tutorialInfo& info, Action action) {
    SetTexts(info, std::move(action));
    markers_->Refresh();
}

}  // namespace Corvalis
