#include "app/Game.h"

#include <random>

#include "app/BackendWiring.h"
#include "engine/core/Random.h"
#include "engine/data/Template.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace {

const std::string kFirstScene = "SplashScreen";
constexpr std::string_view kLanguageKey = "language";

}  // namespace

Game::Game(const GameOptions& options) {
    Random::SeedAll(options.seed ? *options.seed : std::random_device()());
    if (options.now) WallClock::Simulate(*options.now);
    Display::SetWindowSize(options.width, options.height);
    Platform::Start(options.dataFolder, options.settings);
    Localization::SetDeviceLocale(options.locale);
    Localization::SetLanguage(Preferences::GetString(kLanguageKey, Localization::DeviceLanguage()));
    WireBackend();

    if (Template("Scenes/" + kFirstScene).Exists()) Scenes::Load(kFirstScene);
}
