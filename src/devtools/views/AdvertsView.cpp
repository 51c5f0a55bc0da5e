/*
 * Draws a table of yes-or-no facts about the adverts, read afresh from both managers and the
 * player's record at each call, with nothing kept in between.
 */
#include "devtools/views/AdvertsView.h"

#include <imgui.h>

#include "backend/adverts/AdvertisementMgr.h"
#include "backend/adverts/MaxAdvertisementMgr.h"
#include "backend/records/UserInfoMgr.h"

void DrawAdvertState() {
    const MaxAdvertisementMgr& network = *MaxAdvertisementMgr::Get();
    const AdvertisementMgr& adverts = *AdvertisementMgr::Get();
    // Guards the two readiness queries below: until the network has started they are not made, and
    // both rows say "no".
    const bool isStarted = network.IsInitialized();
    const std::pair<const char*, bool> facts[] = {
        {"network started", isStarted},
        {"adverts removed", UserInfoMgr::UserInfo().Remove_ad()},
        {"interstitial ready", isStarted && network.IsCanShowInterstitial(false)},
        {"light interstitial ready", isStarted && network.IsCanShowInterstitial(true)},
        {"banner on", adverts.isShowBanner},
        {"rectangle on", adverts.isShowMRecAd},
        {"request under way", adverts.IsBusy()},
    };
    for (const auto& [fact, holds] : facts) ImGui::Text("%-26s%s", fact, holds ? "yes" : "no");
}
