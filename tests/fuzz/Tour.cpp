/*
 * Drives a whole game through random taps in a lobby scene, one level and more taps after it. The
 * driver hands out the seeds for these choices, and TourOptions derives its own seed from the
 * input, so equal inputs make equal choices.
 */
#include "fuzz/Tour.h"

#include <functional>
#include <vector>

#include "backend/records/RecordJson.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "foundation/screens/SceneNames.h"
#include "playtest/Controls.h"
#include "playtest/LevelPlay.h"
#include "playtest/Observation.h"

namespace {

constexpr int kTapsInLobby = 24;
constexpr int kTapsAfterLevel = 10;
constexpr const char* kEasyLevel = "R R R R R R R R R R R";
constexpr const char* kHopelessLevel = "shots 1\n\nR B R B R B R B R B R";
constexpr double kSecondsBetweenTaps = 0.6;

/// The map's many buttons would otherwise crowd out the features.
bool LeadsToLevel(const Control& control) {
    return control.name.starts_with("Level");
}

}  // namespace

void TapAround(Driver& driver, int taps) {
    Random random(driver.NextSeed());
    for (int tap = 0; tap < taps; ++tap) {
        // Asked anew before every tap, since the last one may have changed the screen.
        std::vector<Control> controls = ReachableControls();
        // Range leaves out its upper end, so level buttons are dropped in 7 of 8 taps and stay in
        // the draw for the eighth.
        if (random.Range(0, 8) > 0) std::erase_if(controls, LeadsToLevel);
        if (!controls.empty())
            driver.TapAt(*controls[random.Range(0, static_cast<int>(controls.size()))].point);
        driver.Wait(kSecondsBetweenTaps);
    }
    driver.Settle();
}

DriverOptions TourOptions(const std::string& input) {
    return {.game = {.seed = std::hash<std::string>()(input)}, .log = [](LogLevel, std::string_view) {}};
}

void Tour(Driver& driver) {
    driver.Settle();
    // A configuration may stop the game at the title, to ask for an update.
    if (!OpenPopups().empty()) return TapAround(driver, kTapsAfterLevel);

    Random random(driver.NextSeed());
    driver.LoadScene(std::string(random.Range(0, 5) > 0 ? SceneName::kLobby : SceneName::kSpecialStages));
    TapAround(driver, kTapsInLobby);

    EnterLevelMap(driver, random.Range(0, 2) == 0 ? kEasyLevel : kHopelessLevel);
    PlayToEnd(driver);
    driver.Settle();
    TapAround(driver, kTapsAfterLevel);
    // Reads back what the game would save; a record that its own reader refuses throws here.
    RecordFromText<UserInfo>("The record after the tour", UserInfoMgr::UserInfo().ToJsonString());
}
