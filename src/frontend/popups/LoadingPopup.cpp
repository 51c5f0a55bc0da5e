/*
 * Keeps one loading cover for any number of overlapping requests, by counting them.
 */
#include "frontend/popups/LoadingPopup.h"

#include "engine/core/Global.h"
#include "foundation/screens/BaseScreen.h"

REGISTER_COMPONENT(LoadingPopup);

namespace {
Ref<LoadingPopup> inst;
Global<int> nCount;
}  // namespace

void LoadingPopup::OnCreate() {
    UseBackKey = false;
    Popup::OnCreate();
}

void LoadingPopup::Pop() {
    // The count rises even when no screen is there to show a cover, so the matching Destroy still
    // balances it.
    if ((*nCount)++ > 0 || !BaseScreen::currBaseScreen) return;
    BaseScreen::currBaseScreen->OpenPopup<LoadingPopup>(
        "Popups/LoadingPopup", [](LoadingPopup* cover) { inst = cover; }, false);
}

// Two Pops and two Destroys take the count through 1, 2, 1, 0, and only the last closes the cover.
// The count stops at 0, so a surplus Destroy cannot upset later pairs.
void LoadingPopup::Destroy() {
    *nCount = std::max(*nCount - 1, 0);
    if (*nCount == 0 && inst) std::exchange(inst, nullptr)->Close();
}
