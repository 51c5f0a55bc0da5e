/*
 * Shared ground for the tests that look at a map: it prepares the player and the level table,
 * enters a scene, and answers questions about what is visible. A test calls UseLevels and changes
 * Player() first and enters the scene afterwards, because the scene is built from that state.
 */
#pragma once

#include <fstream>

#include <fmt/format.h>

#include "backend/records/UserInfoMgr.h"
#include "backend/tables/LevelBasicInfoMgr.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "foundation/screens/SceneNames.h"
#include "foundation/util/DateText.h"
#include "frontend/map/LevelAvatar.h"
#include "frontend/map/LevelButton.h"
#include "ingame/results/ResultKeys.h"
#include "platform/Preferences.h"
#include "play/PlayKeys.h"
#include "support/GameTest.h"

/// A logged-in player who has had all of today's gifts, so that no popup opens unless a test asks for it.
class MapTest : public GameTest {
protected:
    MapTest() {
        driver->Settle();
        Player().attendant = 1;
        // Ago({}) is zero seconds ago, so both gifts count as taken at this moment.
        Player().lastDailyRecvTime = Player().lastWheelSpinTime = Ago({});
        Player().todayFreeCoinAd = 5;
        Player().lastRewardADTime = DateToText(WallClock::LocalNow());
    }

    static UserInfo& Player() { return UserInfoMgr::UserInfo(); }
    static std::string Ago(std::chrono::seconds time) { return DateToText(UserInfo::Now() - time); }

    /// A level table with a box on every tenth level, and every fiftieth very hard.
    void UseLevels(int count) {
        // The table is written below a temporary resource root and then loaded again. Level 50,
        // for example, becomes {"lv": 50, "rewardBox": "box1", "difficulty": 2}. A second call
        // overwrites the same file.
        const auto folder = tables_.Path() / "etc" / "Data";
        std::filesystem::create_directories(folder);
        std::string rows;
        for (int lv = 1; lv <= count; ++lv) {
            rows += fmt::format(R"({}{{"lv": {}, "rewardBox": "{}", "difficulty": {}}})", lv > 1 ? "," : "",
                                lv, lv % 10 == 0 ? "box1" : "", lv % 50 == 0 ? 2 : 0);
        }
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Load() reads it.
        std::ofstream(folder / "LevelBasicInfo.json") << R"({"info": [)" << rows << "]}";
        Resources::AddRoot(tables_.Path());
        ASSERT_TRUE(LevelBasicInfoMgr::Get()->Load());
    }

    void Enter(std::string_view scene) {
        driver->LoadScene(std::string(scene));
        driver->Settle();
    }
    void EnterLobbyAt(int level) {
        Player().next_level = level;
        Enter(SceneName::kLobby);
    }

    // False both for an object that is hidden and for one that does not exist.
    static bool IsShown(std::string_view path) {
        const SceneObject* object = World::Get().Find(path);
        return object && object->IsActiveInScene();
    }
    static std::string TextOf(std::string_view path) { return Find<Label>(path).Text(); }

    /// The level on whose button the avatar stands, or 0.
    static int AvatarLevel() {
        const SceneObject& avatar = LevelAvatar::Inst->Object();
        for (const LevelButton* button : World::Get().FindComponents<LevelButton>()) {
            // Measured in the avatar's own space, so the map's scrolling does not matter. The
            // avatar stands on a button whose centre lies within one unit of the point 160 below
            // its origin. A hidden avatar stands nowhere.
            const Vec2 feet = avatar.ToLocal(button->Object().Position());
            if (avatar.IsActiveInScene() && glm::distance(feet, Vec2{0, -160}) < 1) return button->NumLevel;
        }
        return 0;
    }

private:
    // Kept as a member because the resource root points into it for the whole test.
    TemporaryFolder tables_;
};
