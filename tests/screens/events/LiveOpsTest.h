#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "backend/economy/CoinsSystem.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/text/Label.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/SceneNames.h"
#include "levelc/LevelMap.h"
#include "liveops/rewards/GiftBoxInfoMgr.h"
#include "liveops/rewards/RewardObj.h"
#include "liveops/rewards/RewardPopup.h"
#include "platform/storage/Files.h"
#include "playtest/Controls.h"
#include "playtest/LevelPlay.h"
#include "support/GameTest.h"

/// A player some way into the game, whose rewards are checked against what the record gains and keeps.
class LiveOpsTest : public GameTest {
protected:
    using Holdings = std::map<std::string, int>;
    using Names = std::vector<std::string>;

    /// A popup is still growing for this long.
    static constexpr double kOpeningSeconds = 0.4;
    static constexpr double kHour = 3600;
    static constexpr double kDay = 24 * kHour;

    LiveOpsTest() {
        driver->Settle();
        User().next_level = 15;
        // Nothing but the feature under test is to come up on returning to the game.
        User().remove_ad = true;
        User().num_boosters["Undo"] = 0;
        for (auto& [jolt, count] : User().num_starting_boosters) count = 0;
        UserInfoMgr::saveLocal();
    }

    static UserInfo& User() { return UserInfoMgr::UserInfo(); }
    static const std::string& Text(std::string_view path) { return Find<Label>(path).Text(); }
    static bool CanTap(const std::string& control) { return std::ranges::count(ControlNames(), control) > 0; }

    /// By the names of rewards.
    static Holdings Owned() {
        Holdings owned = User().num_boosters;
        owned["Gold"] = CoinsSystem::Coins();
        owned["RainbowJolt"] = User().num_starting_boosters["Spark"];
        owned["FlashJolt"] = User().num_starting_boosters["FlashJolt"];
        return owned;
    }

    static Holdings Plus(Holdings holdings, const std::vector<Reward>& rewards) {
        for (const Reward& reward : rewards) holdings[reward.type] += reward.amount;
        return holdings;
    }

    static bool IsFromBox(const std::vector<Reward>& rewards, std::string_view box) {
        return std::ranges::count(GiftBoxInfoMgr::Get()->GetInfo(box)->rewards, rewards,
                                  &RewardDim::rewards) > 0;
    }

    /// Waits until the control can be reached, as it cannot behind an advert or while a box opens.
    void Tap(const std::string& control) {
        for (int tries = 0; tries < 25 && !CanTap(control); ++tries) driver->Wait(kOpeningSeconds);
        driver->Wait(kOpeningSeconds);
        driver->Tap(control);
    }

    /// The control with that handler inside the object, for when several share it.
    void TapIn(const SceneObject& object, std::string_view handler) {
        for (const Control& control : ReachableControls()) {
            if (control.handler != handler || !control.object->IsWithin(object)) continue;
            driver->TapAt(*control.point);
            return driver->Wait(0.2);
        }
        FAIL() << handler << " cannot be reached in " << object.Path();
    }

    void AwaitPopup(const std::string& name) {
        driver->WaitUntil([&] { return !OpenPopups().empty() && OpenPopups().back() == name; }, name, 15);
    }

    /// Opens a popup by its button.
    void Open(const std::string& control, const std::string& popup) {
        Tap(control);
        AwaitPopup(popup);
        driver->Wait(kOpeningSeconds);
    }

    /// Closes the next reward popup, and gives what it showed.
    std::vector<Reward> Collect() {
        AwaitPopup("RewardPopup");
        const Ref<RewardPopup> popup = BaseScreen::GetPopup<RewardPopup>();
        std::vector<Reward> shown;
        for (const RewardObj* icon : popup->rewardObjArray) shown.push_back({icon->type, icon->amount});
        Tap("OnCloseButtonPressed");
        driver->WaitUntil([&] { return !popup || popup->IsClosing(); }, "the reward popup to close");
        return shown;
    }

    void Arrive() { driver->LoadScene(std::string(SceneName::kLobby)); }

    /// Arrives, and turns down whatever the lobby offers.
    void EnterLobby() {
        Arrive();
        for (driver->Wait(1); !OpenPopups().empty(); driver->Wait(0.6)) driver->Back();
        driver->Settle();
    }

    /// Wins that level, which for this test is one row of red bubbles that is worth three stars, and gives
    /// the popup that follows.
    std::string Win(int level) {
        Files::WriteAtomically(
            resources_.Path() / fmt::format("JsnLevels/{}.json", level),
            LevelMap::Compile("shots 2\nstars 1 2 3\ngoal clear\nR R R R R R R R R R R", {.number = level}));
        Resources::AddRoot(resources_.Path());
        User().next_level = std::max(User().next_level, level);
        EnterLevel(*driver, level);
        Shoot(*driver, 90);
        driver->WaitUntil([] { return !OpenPopups().empty(); }, "the popup after a win");
        driver->Wait(kOpeningSeconds);
        return OpenPopups().back();
    }

    /// Replaces a shipped table that has not been loaded yet.
    void SetTable(std::string_view name, std::string_view json) {
        Files::WriteAtomically(resources_.Path() / fmt::format("etc/Data/{}.json", name), json);
        Resources::AddRoot(resources_.Path());
    }

    void Restart() {
        driver->Restart();
        driver->Settle();
    }

    void ExpectOwnedAfterRestart(const Holdings& expected) {
        EXPECT_EQ(Owned(), expected);
        Restart();
        EXPECT_EQ(Owned(), expected) << "after a restart";
    }

private:
    TemporaryFolder resources_;
};

inline void PrintTo(const Reward& reward, std::ostream* out) {
    *out << reward.amount << ' ' << reward.type;
}
