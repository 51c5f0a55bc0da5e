/*
 * Fills the hooks through which lower layers ask about adverts and the player, and through which
 * the backend shows alerts. The hooks capture nothing and look up managers and records when
 * called, so they follow later changes. A listener on screen start also tells the player of
 * trouble with the saved data.
 */
#include "app/BackendWiring.h"

#include "backend/BackendHooks.h"
#include "backend/adverts/AdvertisementMgr.h"
#include "backend/adverts/PlaceholderAdverts.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/SceneNames.h"
#include "foundation/screens/ScreenHooks.h"
#include "frontend/popups/AlertPopup.h"
#include "frontend/popups/MessageBoxPopup.h"
#include "platform/Preferences.h"
#include "platform/services/Services.h"

namespace {

void WireAdverts() {
    Services::Get().adverts = std::make_unique<PlaceholderAdverts>();

    // Popups call these as they are destroyed, also when the game is shutting down.
    ScreenHooks::Get().activeBanner = [](bool active) {
        if (const auto adverts = AdvertisementMgr::Get()) adverts->ActiveBanner(active);
    };
    ScreenHooks::Get().activeMRec = [](bool active) {
        if (const auto adverts = AdvertisementMgr::Get()) adverts->ActiveMRec(active);
    };
    // All three must hold: a connection, adverts not bought off, and the server's setting.
    ScreenHooks::Get().usesMRec = [] {
        return WebConnector::isConnected() && !UserInfoMgr::UserInfo().Remove_ad() &&
               UserInfoMgr::SrvInfo().UseMRec();
    };
}

/// On the title screen or the map, where it interrupts no game.
void TellOfSaveTrouble() {
    // Leaving before TakeTrouble keeps the trouble for a later screen that may show it.
    if (Scenes::Current() != SceneName::kHome && Scenes::Current() != SceneName::kLobby) return;
    using enum Preferences::Trouble;
    if (const auto trouble = Preferences::TakeTrouble()) {
        // Any trouble other than the three named ones falls through to "SaveFailing".
        MessageBoxPopup::Tell("Alert", *trouble == Restored  ? "SaveRestored"
                                       : *trouble == Damaged ? "SaveDamaged"
                                       : *trouble == Lost    ? "SaveLost"
                                                             : "SaveFailing");
    }
}

}  // namespace

void WireBackend() {
    WireAdverts();
    EditedBuildOption::isDeveloperRecord = [] { return UserInfoMgr::UserInfo().isDeveloper; };
    BackendHooks::Get().showAlert = [](const std::string& term) {
        AlertPopup::Show(Localization::Translate(term));
    };
    // There is no owner to tie the listener to, hence the null; it is a free function and needs
    // none.
    QelEventManager::addEventListener(EventId::kScreenStart, nullptr, TellOfSaveTrouble);
}
