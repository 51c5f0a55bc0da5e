/*
 * Starts the content download and follows it with a progress bar. Pop opens the popup and calls
 * AssetLoad, whose routine polls ResourceDB once a frame, then closes the popup and announces
 * completion.
 */
#include "frontend/popups/AssetPatchPopup.h"

#include "backend/content/ResourceDB.h"
#include "backend/server/WebConnector.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"

REGISTER_COMPONENT(AssetPatchPopup);

void AssetPatchPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("prgrsBar", prgrsBar);
    d.Field("prgrsText", prgrsText);
}

void AssetPatchPopup::Pop() {
    BaseScreen::Pop<AssetPatchPopup>([](AssetPatchPopup* popup) { popup->AssetLoad(); }, 0);
}

void AssetPatchPopup::AssetLoad() {
    const std::string site = WebConnector::HostedUrl("bundle");
    ResourceDB::Download(site);
    // Without a site there is nothing to wait for: a full bar makes the routine skip its loop and
    // finish directly.
    if (site.empty()) prgrsBar->fillAmount = 1;
    StartRoutine(eUpdateProgress());
}

Routine AssetPatchPopup::eUpdateProgress() {
    // A patch that cannot read its control file stops without a word, and the game goes on without it.
    while (prgrsBar->fillAmount < 1 && ResourceDB::WwwError().empty() && ResourceDB::IsPatching()) {
        // A full bar ends the loop only at the next check, so it stays visible for a frame.
        prgrsBar->fillAmount = ResourceDB::IsLoadedAssets() ? 1 : ResourceDB::LoadingPrgs();
        prgrsText->SetText(ResourceDB::LoadingPrgsPage());
        co_await NextFrame();
    }
    Close();
    // Sent after success, error and a stopped patch alike, so listeners cannot tell from it how
    // the patch ended.
    QelEventManager::dispatchEvent(EventId::kPatchComplete);
}
