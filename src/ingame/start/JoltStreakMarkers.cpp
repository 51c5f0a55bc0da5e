/*
 * Reads joltEventLevel from the user record and sets the tweens under three markers to match it.
 */
#include "ingame/start/JoltStreakMarkers.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/data/Description.h"
#include "engine/tween/Tweener.h"

namespace Corvalis {

REGISTER_COMPONENT(JoltStreakMarkers);

void JoltStreakMarkers::Describe(Description& d) {
    d.Field("jolt1Root", jolt1Root);
    d.Field("jolt2Root", jolt2Root);
    d.Field("jolt3Root", jolt3Root);
}

// Each Tweener below a marker is switched: level 2 plays those under jolt2Root and disables the
// others, and level 0 disables them all.
void JoltStreakMarkers::Refresh() {
    const int streak = UserInfoMgr::UserInfo().joltEventLevel;
    if (streak < 0) return;
    ActivateJolt(*jolt1Root, streak == 1);
    ActivateJolt(*jolt2Root, streak == 2);
    ActivateJolt(*jolt3Root, streak >= 3);
}

void JoltStreakMarkers::ActivateJolt(SceneObject& marker, bool activate) {
    for (Tweener* tween : marker.GetComponentsInChildren<Tweener>())
        activate ? tween->PlayForward() : tween->SetEnabled(false);
}

}  // namespace Corvalis
