/*
 * Brings the game up in a fixed order: randomness and calendar first, then the platform, the hooks
 * and the language, and the splash scene last.
 */
#include "app/Game.h"

#include <random>

#include "app/BackendWiring.h"
#include "app/DeveloperWiring.h"
#include "app/ShopWiring.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "foundation/screens/SceneNames.h"
#include "foundation/screens/ScreenHooks.h"
#include "frontend/popups/DoNotMissPopup.h"
#include "frontend/settings/LanguageChoice.h"
#include "frontend/widgets/NoAD_Button.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace {

void ConnectNoAdButton() {
    ScreenHooks::Get().moveNoAdButton = &NoAD_Button::MoveUnder;
    ScreenHooks::Get().setNoAdButton = [](Popup& popup) {
        // A screen need not have this button, in which case the popup is ignored.
        if (NoAD_Button::current) NoAD_Button::current->Set(&popup);
    };
}

}  // namespace

Game::Game(const GameOptions& options) {
    // The seed is logged even when drawn at random, so a run can be repeated by passing the logged
    // number as the option.
    const uint64_t seed = options.seed ? *options.seed : std::random_device()();
    Log::Info("Random seed " + std::to_string(seed));
    Random::SeedAll(seed);
    // Set before the platform starts, so that whatever reads the calendar from there on sees the
    // simulated one.
    if (options.now) WallClock::Simulate(*options.now);
    Display::SetWindowSize(options.width, options.height);
    Platform::Start(options.dataFolder, options.settings);
    ConnectNoAdButton();
    ScreenHooks::Get().offerExit = &DoNotMissPopup::OfferExit;
    Localization::SetDeviceLocale(options.locale);
    // Has to follow SetDeviceLocale, since the device's language is the fallback when the player
    // has chosen none.
    Localization::SetLanguage(LanguageChoice::StoredOrDevice());
    WireBackend();
    WireShop();
    WireDeveloperPanel();

    // Comes after all wiring, so the first screen finds its hooks and listeners in place.
    Scenes::Load(std::string(SceneName::kSplash));
}
