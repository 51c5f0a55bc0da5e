/*
 * Drives the lobby's level map through its scroll list, level buttons and marks. The tests fill in
 * the player record and usually a level table first, enter the lobby, and then read back what the
 * scene shows. Moving the map makes it reuse a small set of pages, so several tests scroll away
 * and return to see that marks follow their level and not the reused button.
 */
#include "MapTest.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "engine/ui/InfiniteList.h"
#include "frontend/map/LevelScrollCtrl.h"
#include "frontend/map/LevelScrollItem.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct LevelMapTest : MapTest {
    static LevelScrollCtrl& Map() { return *LevelScrollCtrl::Inst; }

    // Counts only images that carry the ui/star_small sprite, so a star drawn with another picture
    // is not counted. The level must have a button at the moment, because the result of
    // GetLevelButton is used unchecked.
    static int YellowStars(int level) {
        return static_cast<int>(std::ranges::count_if(
            Map().GetLevelButton(level)->Object().GetComponentsInChildren<Image>(),
            [](const Image* image) { return image->sprite.Name() == "ui/star_small"; }));
    }
};

TEST_F(LevelMapTest, TheMapEndsWithTheLevelTableAndEvenItsLastPlayerCanMove) {
    struct Case {
        int levels, levelCount, addPadCount, pages;
    };
    // In each case levelCount is the table's length plus the padding: 44 + 5 = 49, 30 + 0 = 30, 0
    // + 1 = 1.
    for (const Case& c : {Case{48, 49, 1, 3}, {44, 49, 5, 3}, {30, 30, 0, 2}, {0, 1, 1, 1}}) {
        SCOPED_TRACE(c.levels);
        UseLevels(c.levels);
        // The player stands one past the table. The floor of 2 matters for the empty table, as a
        // player at level 1 is offered a start popup by the lobby.
        EnterLobbyAt(std::max(c.levels + 1, 2));
        EXPECT_EQ(LevelScrollCtrl::levelCount, c.levelCount);
        EXPECT_EQ(LevelScrollCtrl::addPadCount, c.addPadCount);
        EXPECT_EQ(Map().InfiniteScroll().Count(), c.pages);
        EXPECT_EQ(Map().GetLevelButton(c.levels + 1), nullptr);
        EXPECT_EQ(AvatarLevel(), c.levels);
        EXPECT_EQ(LockCount(), 0);
    }
}

TEST_F(LevelMapTest, ButtonsShowStarsBoxesAndDifficultyAndOnlyReachedOnesOpen) {
    UseLevels(240);
    Player().SetLevelStar(3, 1);
    Player().SetLevelStar(4, 3);
    EnterLobbyAt(5);
    EXPECT_EQ(YellowStars(2), 0) << "played, but with no stars";
    EXPECT_EQ(YellowStars(3), 1);
    EXPECT_EQ(YellowStars(4), 3);
    EXPECT_TRUE(IsShown("Level5/Indicator"));
    EXPECT_TRUE(IsShown("Level10/Box1"));
    // The table makes level 50 very hard, yet its mark must not show from here. IsShown also
    // answers false when the object does not exist.
    EXPECT_FALSE(IsShown("Level50/Difficulty"));
    EXPECT_THAT(ControlNames(), Not(Contains("Level6")));

    Tap("Level3");
    EXPECT_THAT(OpenPopups(), ElementsAre("StartGamePopup"));
    EXPECT_EQ(TextOf("StartGamePopup/Ribbon/Title"), "Level 3");

    Map().MovePositionAtButton(150);
    EXPECT_EQ(Find<Image>("Level150/Difficulty").sprite.Name(), "map/mark_very_hard");
    EXPECT_TRUE(IsShown("Level150/Difficulty"));
    // The indicator belongs to level 5, so it must not appear on the stretch around level 150.
    EXPECT_FALSE(Map().CurLevelIndicator->IsActiveInScene());
}

TEST_F(LevelMapTest, RecycledPagesChangeTheirSceneryAndKeepTheMarksOnTheirLevels) {
    UseLevels(240);
    Player().treasurehunt_box_level = 14;
    EnterLobbyAt(12);
    EXPECT_TRUE(IsShown("Level14/Chest"));
    EXPECT_FALSE(IsShown("Level10/Box1")) << "it has been won";

    // Level 86 takes the button of level 14.
    Map().MovePositionAtButton(86);
    EXPECT_TRUE(IsShown("Snow"));
    EXPECT_FALSE(IsShown("Meadow"));
    EXPECT_FALSE(IsShown("Level86/Chest"));
    // Scrolling reuses the three pages and adds none.
    EXPECT_EQ(World::Get().FindComponents<LevelScrollItem>().size(), 3u);

    Map().MovePositionAtButton(12);
    EXPECT_EQ(AvatarLevel(), 12);
    EXPECT_TRUE(IsShown("Level12/Indicator"));
    Tap("OnTreasurePressed");
    EXPECT_TRUE(IsShown("TreasureHuntPopup"));
}

TEST_F(LevelMapTest, TreasureMarksGoWithTheHuntAndNoneIsLeftToTap) {
    UseLevels(240);
    Player().treasurehunt_box_level = 14;
    Player().treasurehunt_key_level = 19;
    // The key lasts three hours. Two have passed here, so it still shows, and the hour away below
    // uses up the rest.
    Player().treasurehunt_time = Ago(std::chrono::hours(2));
    EnterLobbyAt(15);
    EXPECT_TRUE(IsShown("Level19/Key"));
    EXPECT_FALSE(IsShown("Level14/Chest"));

    // The key runs out while the player looks at another stretch of the map.
    Map().MovePositionAtButton(100);
    driver->Away(std::chrono::seconds(std::chrono::hours(1)).count());
    Map().MovePositionAtButton(15);
    EXPECT_FALSE(IsShown("Level19/Key"));
    EXPECT_THAT(ControlNames(), Not(Contains("OnTreasurePressed")));

    // A key that ran out while the game was closed shows nothing either.
    Player().treasurehunt_box_level = 14;
    Player().treasurehunt_key_level = 19;
    Player().treasurehunt_time = Ago(std::chrono::hours(3) + std::chrono::minutes(1));
    EnterLobbyAt(15);
    EXPECT_FALSE(IsShown("Level19/Key"));
    EXPECT_THAT(ControlNames(), Not(Contains("OnTreasurePressed")));
    EXPECT_EQ(Player().treasurehunt_key_level, 0);
}

TEST_F(LevelMapTest, ADragGlidesOnAndTheTilesStepAsideAndComeBack) {
    EnterLobbyAt(5);
    const InfiniteList& list = Map().InfiniteScroll();
    const Vec2 middle = Display::Size() / 2.0f;
    driver->Drag(middle, middle * Vec2{1, 0.4f}, 0.4);
    // Read before the map settles, because the glide after the release is what the next comparison
    // measures.
    const float released = list.Fraction();
    EXPECT_THAT(ControlNames(), Not(Contains("OnAttendantButtonPressed")));

    driver->Settle();
    EXPECT_GT(list.Fraction(), released);
    EXPECT_THAT(ControlNames(), Contains("OnAttendantButtonPressed"));
    // The drag must not count as a tap on whatever lay under the finger.
    EXPECT_THAT(OpenPopups(), IsEmpty());

    const float rested = list.Fraction();
    Input::ReportWheel(-1);
    driver->Settle();
    EXPECT_LT(list.Fraction(), rested);
}

}  // namespace
