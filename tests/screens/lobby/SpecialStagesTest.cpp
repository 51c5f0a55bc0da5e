/*
 * Plays through the special stages, a second map with its own progress fields and with stage
 * numbers that start at 100001. The tests set the event fields of the player record, load the
 * stage scene, and follow the avatar, the popups and the way back to the lobby. The same two
 * preference keys as in the lobby ask for a stage's box and for the next stage's popup, and they
 * must be set before the scene loads.
 */
#include "MapTest.h"
#include "backend/economy/CheckForFreeLives.h"
#include "engine/core/TemporaryFolder.h"

namespace {

using Corvalis::PlayKey::kLevelClearReward;
using Corvalis::ResultKey::kSetNextLevelPop;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct SpecialStagesTest : MapTest {
    // Most tests enter the stages without passing through EnterLobbyAt, so the ordinary level is
    // set here.
    SpecialStagesTest() { Player().next_level = 5; }

    // The counterpart of a lobby win for the event fields. After the last stage, 100015, it leaves
    // 100016 as the next, a stage the map does not have.
    static void Win(int stage) {
        Player().event_last_selected_level = stage;
        Player().event_next_level = stage + 1;
        Player().event_unlocked_next_level = true;
    }
};

TEST_F(SpecialStagesTest, TheLobbyLeadsToTheFirstStageAndTheBackKeyLeadsBack) {
    EnterLobbyAt(5);
    Tap("OnSpecialStageButtonPressed");
    Tap("OnPlayButtonPressed");
    ASSERT_EQ(Scenes::Current(), SceneName::kSpecialStages);
    EXPECT_EQ(AvatarLevel(), 100001);
    // The record holds 100001, but the button's name and caption count from 1.
    EXPECT_EQ(TextOf("Level1/CurrentNumber"), "1");
    EXPECT_EQ(TextOf("Lives/Amount"), "Full");

    Tap("Level1");
    EXPECT_THAT(OpenPopups(), ElementsAre("StartGamePopup"));
    Back();
    EXPECT_EQ(Scenes::Current(), SceneName::kSpecialStages);
    // The first Back closed only the popup; with none open, the key leaves the map.
    Back();
    EXPECT_EQ(Scenes::Current(), SceneName::kLobby);
}

TEST_F(SpecialStagesTest, WithoutALifeTheLivesShopOpensUntilOneComesBack) {
    Enter(SceneName::kSpecialStages);
    while (Player().num_lives > 0) Find<CheckForFreeLives>("Lives").RemoveLife();
    driver->Wait(2);
    EXPECT_EQ(TextOf("Lives/Count"), "0");
    // A life takes 20 minutes to return. About two seconds have passed, so the countdown reads
    // 19:5x, and the 1200 seconds away below bring back exactly one life.
    EXPECT_THAT(TextOf("Lives/Amount"), StartsWith("19:5"));
    Tap("OnNextLevelPressed");
    EXPECT_THAT(OpenPopups(), ElementsAre("BuyLivesPopup"));
    Back();

    driver->Away(1200);
    driver->Settle();
    EXPECT_EQ(TextOf("Lives/Count"), "1");
    Tap("OnNextLevelPressed");
    EXPECT_THAT(OpenPopups(), ElementsAre("StartGamePopup"));
}

TEST_F(SpecialStagesTest, AWinWalksOnToTheNextStagesPopup) {
    Win(100003);
    Preferences::SetInt(kSetNextLevelPop, 100004);
    driver->LoadScene("EventLevelScreen");
    driver->Wait(0.5);
    // The avatar still stands on the won stage half a second in; its walk ends within the two
    // seconds that follow.
    EXPECT_EQ(AvatarLevel(), 100003);
    driver->Wait(2);
    EXPECT_EQ(AvatarLevel(), 100004);
    EXPECT_THAT(OpenPopups(), ElementsAre("StartGamePopup"));
    EXPECT_FALSE(Preferences::HasKey(kSetNextLevelPop));
    EXPECT_FALSE(Player().event_unlocked_next_level);
}

TEST_F(SpecialStagesTest, TheLastStagesBoxIsFollowedByTheLobbyAndTheMapStaysOpenForReplays) {
    Win(100015);
    Preferences::SetInt(kLevelClearReward, 1);
    Enter(SceneName::kSpecialStages);
    driver->Wait(3);
    EXPECT_THAT(OpenPopups(), ElementsAre("RewardPopup"));
    driver->Tap("OnCloseButtonPressed");
    driver->WaitUntil([] { return Scenes::Current() == SceneName::kLobby; }, "the lobby");

    // Asks for a stage past the last one. No popup may open, and the avatar stays on 100015.
    Preferences::SetInt(kSetNextLevelPop, 100016);
    Enter(SceneName::kSpecialStages);
    EXPECT_EQ(AvatarLevel(), 100015);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(SpecialStagesTest, AMapThatLacksTheStagesButtonStillLeadsToTheStage) {
    constexpr std::string_view kShippedStages =
        R"("children": [{"use": "Pieces/Map/Stretch"}, {"use": "Pieces/Map/Stretch", "with": {"hasEighth": false}, "position": [0, 1280]}])";
    // Read before a changed copy is put in its place, so both rounds start from the shipped text.
    const std::string shipped = *Resources::Read("Scenes/EventLevelScreen.json");
    const size_t stages = shipped.find(kShippedStages);
    // If the scene's text changes, the search fails here and not as a replacement that silently
    // does nothing.
    ASSERT_NE(stages, std::string::npos);
    // The first stretch of the road has eight stages; the second is lost, or both are.
    for (const auto& [remaining, avatarLevel] :
         {std::pair{R"("children": [{"use": "Pieces/Map/Stretch"}])", 100008}, {R"("children": [])", 0}}) {
        TemporaryFolder map;
        std::filesystem::create_directories(map.Path() / "Scenes");
        std::ofstream(map.Path() / "Scenes/EventLevelScreen.json")
            << std::string(shipped).replace(stages, kShippedStages.size(), remaining);
        driver->Restart();
        // Added after the restart, because a resource root has to be set up again for each start
        // of the game.
        Resources::AddRoot(map.Path());
        driver->Settle();
        // The next stage, 100009, would be the first of the second stretch, so its button is
        // missing in both rounds. The popup must open all the same.
        Win(100008);
        Preferences::SetInt(kSetNextLevelPop, 100009);
        driver->LoadScene("EventLevelScreen");
        driver->Wait(3);
        EXPECT_THAT(OpenPopups(), ElementsAre("StartGamePopup")) << remaining;
        // Zero marks the round without any stage buttons, where the avatar has nowhere to stand.
        if (avatarLevel) EXPECT_EQ(AvatarLevel(), avatarLevel);
    }
}

}  // namespace
