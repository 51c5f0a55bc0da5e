/*
 * Fixture for tests that need a quiet lobby and want to know what the player gained. SetUp clears
 * the popups first and only then notes the goods, so anything granted on the way in is not taken
 * for a gain. The note lives in the fixture and outlasts Restart, which lets Gained check what was
 * really saved.
 */
#pragma once

#include <array>

#include "backend/economy/CoinsSystem.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/text/Label.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/SceneNames.h"
#include "support/GameTest.h"

/// A new player in the lobby, with nothing open.
class ShopTest : public GameTest {
protected:
    using Popups = std::vector<std::string>;
    /// Coins, and then the four boosters of a package.
    using Goods = std::array<int, 5>;

    void SetUp() override {
        EnterLobby();
        atStart_ = Owned();
    }

    void EnterLobby() {
        driver->Settle();
        driver->LoadScene(std::string(SceneName::kLobby));
        driver->Settle();
        // Popups may open by themselves on entry. Ten tries bound the loop, so one that refuses to
        // close cannot hang the test.
        for (int tries = 0; tries < 10 && !OpenPopups().empty(); ++tries) Back();
    }
    void Show(const std::string& popup) {
        driver->Show("Popups/" + popup);
        driver->Settle();
    }
    void Restart() {
        driver->Restart();
        driver->Settle();
    }

    // A reference to the live record: tests change the player's state through it.
    static UserInfo& Record() { return UserInfoMgr::UserInfo(); }
    static Goods Owned() {
        auto& boosters = Record().num_boosters;
        return {CoinsSystem::Coins(), boosters["Bomb"], boosters["NukeBomb"], boosters["HorizontalBomb"],
                boosters["FireBall"]};
    }
    Goods Gained() const {
        Goods gained = Owned();
        // Every slot is a difference, so spending more than was gained shows as a negative number.
        for (size_t i = 0; i < gained.size(); ++i) gained[i] -= atStart_[i];
        return gained;
    }
    /// What a label of the topmost popup says.
    static std::string Says(std::string_view path) {
        return BaseScreen::currBaseScreen->GetTop()->Object().Find(path)->GetComponent<Label>()->Text();
    }

private:
    Goods atStart_{};
};
