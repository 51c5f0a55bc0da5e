/*
 * Walks through the tutorial as a new player meets it, and checks that no lesson can leave the
 * game stuck. Begin() loads a level with a chosen map and rests at its first message; the tests
 * then answer it, refuse it, or use a map on which the lesson cannot be given. What they look at
 * afterwards is whether the highlight is gone, the script is finished and a shot is possible. The
 * last tests check the overlay's locks and the table of pages directly.
 */
#include "JourneyTest.h"
#include "board/Kinds.h"
#include "board/levels/LevelInfo.h"
#include "engine/data/Template.h"
#include "engine/graphics/CutOut.h"
#include "foundation/events/QelEventManager.h"
#include "frontend/widgets/NoAD_Button.h"
#include "ingame/boosters/BoosterKinds.h"
#include "ingame/boosters/InGameBoosterButton.h"
#include "ingame/boosters/InGameBoostersWidget.h"
#include "ingame/tutorial/TutorialPopInfo.h"
#include "ingame/tutorial/TutorialScript.h"
#include "ingame/tutorial/TutorialUnmaskMgr.h"
#include "play/aim/AimLine.h"

using namespace Corvalis;
using testing::Contains;
using testing::IsEmpty;

namespace {

constexpr std::string_view kBoard = "shots 9\nr B G Y B G Y B G Y B\n Y P S P S P S P S P";

struct TutorialTest : JourneyTest {
    /// Starts the level, and stops at the first thing that it says.
    void Begin(int number, std::string_view map = kBoard) {
        Shelve(number, map);
        // The game scene takes its level from this field, so it has to be set before the scene is
        // loaded.
        User().last_selected_level = number;
        driver->LoadScene(std::string(SceneName::kGame));
        Rest();
    }
    // Goes on by the buttons of the result and the start popup, so the next level begins in place
    // and its lesson has to start without a new scene.
    void WinAndGoOn() {
        PlayToEnd(*driver);
        Rest();
        Press("OnNextButtonPressed");
        Press("OnPlayButtonPressed");
    }
    // Gives the term and not the translated words, so the checks hold in any language.
    static std::string Hint() { return Part("Message").GetComponent<Label>()->Term(); }
    static SceneObject& Button(PurchasableBoosterBubbleType type) {
        return InGameBoostersWidget::Inst->GetBtn(type)->Object();
    }
};

TEST_F(TutorialTest, ANewPlayerIsTaughtTheFirstFourLevelsAndReachesTheLobby) {
    driver->LoadScene(std::string(SceneName::kLobby));
    Rest();
    ASSERT_THAT(OpenPopups(), Contains("AttendancePopup"));
    Press("Close");
    driver->WaitUntil(TutorialUnmaskMgr::IsActive, "the highlight on the play button");
    Rest();
    Press("OnPlayButtonPressed");

    EXPECT_EQ(Hint(), "TutorialDesc1Stage");
    EXPECT_TRUE(World::Get().FindComponent<AimLine>()->isShow());
    Press("OnLeftButtonPressed");
    // The tap that ends the demonstration is already the first shot.
    Press("OnBackgroundPressed");
    EXPECT_FALSE(World::Get().FindComponent<AimLine>()->isShow());
    // Exactly one shot: the tap was neither swallowed by the demonstration nor counted twice.
    EXPECT_EQ(Rules().totalShootCount, 1);
    WinAndGoOn();

    EXPECT_EQ(Hint(), "TutorialDesc2Stage");
    Press("OnLeftButtonPressed");
    EXPECT_EQ(Hint(), "TutorialDescGem");
    // Level 2 has two messages in a row, and the game must not start between them.
    EXPECT_FALSE(Rules().GameStarted);
    Press("OnLeftButtonPressed");
    Press("OnBackgroundPressed");
    WinAndGoOn();

    Press("OnLeftButtonPressed");
    // Closing the message is not enough on level 3: shooting stays blocked until the player has
    // made the swap that it teaches.
    EXPECT_FALSE(CanShoot());
    SwapBubbles(*driver);
    EXPECT_TRUE(CanShoot());
    WinAndGoOn();

    EXPECT_EQ(Hint(), "TutorialDescBomb");
    Press("OnLeftButtonPressed");
    PlayToEnd(*driver);
    Rest();
    Press("OnCloseButtonPressed");
    EXPECT_EQ(Scenes::Current(), SceneName::kLobby);
    EXPECT_EQ(User().next_level, 5);
}

TEST_F(TutorialTest, TheBackKeyLeavesNoTutorialHalfDone) {
    for (const int level : {1, 2, 3, 4, 6, 11, 12, 14, 19, 23, 36}) {
        SCOPED_TRACE(level);
        Begin(level);
        ASSERT_THAT(OpenPopups(), testing::Not(IsEmpty()));
        Back();
        // Level 2 opens with two messages, so it takes the back key twice.
        if (level == 2) Back();
        // These three ask for one touch of their own.
        if (level <= 2) Press("OnBackgroundPressed");
        if (level == 3) SwapBubbles(*driver);
        if (level == 36) Press(Button(PurchasableBoosterBubbleType::HorizontalBomb).Name());
        EXPECT_FALSE(TutorialUnmaskMgr::IsActive());
        EXPECT_TRUE(CanShoot());
    }
}

TEST_F(TutorialTest, ALessonThatTheLevelCannotGiveIsSkipped) {
    // With a single shot there is no second bubble to swap with, so waiting for a swap would block
    // the level for good.
    Begin(3, "shots 1\nR B G Y B G Y B G Y B");
    EXPECT_TRUE(CanShoot());

    Begin(36, "boosters none\nR B G Y B G Y B G Y B");
    Press("OnPlayButtonPressed");
    EXPECT_TRUE(CanShoot());
    // With the lightning and no rocket, the rocket's locked button is not lit as charged.
    Begin(36, "boosters line\nR B G Y B G Y B G Y B");
    Press("OnPlayButtonPressed");
    Press(Button(PurchasableBoosterBubbleType::HorizontalBomb).Name());
    EXPECT_TRUE(CanShoot());
    EXPECT_FALSE(InGameBoostersWidget::Inst->GetBtn(PurchasableBoosterBubbleType::FireBall)->IsGaugeFull());

    // On this map one message is closed and not two, as the one about the gem has nothing to point
    // at.
    Begin(2, "R B G Y B G Y B G Y B");
    Press("OnLeftButtonPressed");
    Press("OnBackgroundPressed");
    EXPECT_TRUE(CanShoot());

    // The levels that teach a button of the bar, where the level's file takes the bar away.
    for (const int level : {4, 11, 14, 19}) {
        SCOPED_TRACE(level);
        Begin(level, "boosters none\nR B G Y B G Y B G Y B");
        EXPECT_FALSE(TutorialUnmaskMgr::IsActive());
        EXPECT_THAT(OpenPopups(), IsEmpty());
        EXPECT_TRUE(CanShoot());
        EXPECT_TRUE(TutorialScript::Inst->IsFinished());
    }
}

TEST_F(TutorialTest, TheChargedRocketIsPointedOutAndMayBeDeclined) {
    Begin(23);
    Press("OnPlayButtonPressed");
    // Sends the event of a charged gauge directly, which saves playing until it fills.
    QelEventManager::dispatchEvent(EventId::kOnActivateFireBall);
    Rest();
    ASSERT_TRUE(TutorialUnmaskMgr::IsActive());
    // A tap beside the button declines the rocket. It must take the highlight away without also
    // firing a shot.
    Press("OnOverlayPressed");
    EXPECT_FALSE(TutorialUnmaskMgr::IsActive());
    EXPECT_EQ(Rules().totalShootCount, 0);
}

TEST_F(TutorialTest, TheBombOfTheGaugesLessonShakesAndWaitsForTheFirstShot) {
    constexpr auto kBomb = PurchasableBoosterBubbleType::Bomb;
    Begin(12);
    Press("OnPlayButtonPressed");
    // With none in stock, the bomb that loads after the first shot can only be the lesson's free
    // one.
    OwnedBoosters(kBomb) = 0;
    const Vec2 home = Button(kBomb).LocalPosition();
    // Pressed again in mid-shake, it must still come to rest where it was.
    for (int press = 0; press < 2; ++press) {
        InGameBoostersWidget::Inst->GetBtn(kBomb)->OnButtonPressed();
        // The second press comes 0.42 seconds into the first shake, while the button is out of
        // place. A shake that took its starting point from there would leave the button beside
        // `home`.
        driver->Wait(0.42);
        EXPECT_NE(Button(kBomb).LocalPosition(), home);
    }
    driver->Wait(1);
    EXPECT_EQ(Button(kBomb).LocalPosition(), home);
    EXPECT_EQ(PlayerBubbles::Inst->LoadedBooster(), nullptr);

    ShootUp();
    Press("Bomb");
    EXPECT_NE(PlayerBubbles::Inst->LoadedBooster(), nullptr);
}

TEST_F(TutorialTest, TheFreeBombIsPointedOutAfterTheFirstShotAndTheWelcomeGiftFollows) {
    User().welcomeback_bubble = 3;
    Begin(12);
    Press("OnPlayButtonPressed");
    EXPECT_FALSE(TutorialUnmaskMgr::IsActive());
    ShootUp();
    ASSERT_TRUE(TutorialUnmaskMgr::IsActive());
    // Counted after the first shot, so that only the gift can change it. Loading the bomb takes no
    // shot, and the gift of 3 comes once the lesson is over.
    const int shots = ShotsLeft();
    Press("Bomb");
    EXPECT_NE(PlayerBubbles::Inst->LoadedBooster(), nullptr);
    EXPECT_FALSE(TutorialUnmaskMgr::IsActive());
    EXPECT_TRUE(TutorialScript::Inst->IsFinished());
    driver->Wait(3);
    EXPECT_EQ(User().welcomeback_bubble, 0);
    EXPECT_EQ(ShotsLeft(), shots + 3);
}

TEST_F(TutorialTest, TheFreeBombsPageLetsPlayGoOnWhereTheLevelOffersNoBomb) {
    // A level of that number whose file takes the bomb off the bar: nothing is pointed at a locked button.
    Begin(12, std::string("boosters nuke line rocket undo\n").append(kBoard));
    Press("OnPlayButtonPressed");
    ShootUp();
    EXPECT_FALSE(TutorialUnmaskMgr::IsActive());
    EXPECT_TRUE(TutorialScript::Inst->IsFinished());
    EXPECT_TRUE(Rules().IsReadyForShot());
}

TEST_F(TutorialTest, TheRocketsPageLetsTheWelcomeGiftComeWhereTheLevelOffersNoRocket) {
    // Its gauge cannot fill on a level of that number whose file takes the rocket off the bar.
    User().welcomeback_bubble = 3;
    Begin(23, std::string("boosters bomb nuke line undo\n").append(kBoard));
    // The gift is held back while a lesson runs. A page that went on waiting for a gauge that
    // cannot fill would therefore keep these 3 shots from ever arriving.
    const int shots = ShotsLeft();
    Press("OnPlayButtonPressed");
    EXPECT_TRUE(TutorialScript::Inst->IsFinished());
    driver->Wait(3);
    EXPECT_EQ(User().welcomeback_bubble, 0);
    EXPECT_EQ(ShotsLeft(), shots + 3);
    EXPECT_TRUE(Rules().IsReadyForShot());
}

TEST_F(TutorialTest, TheRainbowsLessonGivesItAndTheUndoAwayAndKeepsTheBarClear) {
    using enum PurchasableBoosterBubbleType;
    // The goal of 99 cannot be met by the five P on the board, so the boosters cannot win the
    // level before the second round.
    Begin(14, "shots 9\ngoal color P 99\nR B G Y B G Y B G Y B\n Y P S P S P S P S P");
    EXPECT_FALSE(NoAD_Button::current->Object().IsActive());
    Press("OnLeftButtonPressed");
    // One of each is owned, yet each is used twice. The counts of use rise to 2 while the stock
    // stays at 1, so both uses were free, and an undo does not take back the count.
    OwnedBoosters(Undo) = OwnedBoosters(NukeBomb) = 1;
    for (int undos = 1; undos <= 2; ++undos) {
        Press("NukeBomb");
        ShootUp();
        Press("Undo");
        EXPECT_EQ(Rules().nukeBombCount, undos);
        EXPECT_EQ(Rules().UndoCount, undos);
    }
    EXPECT_EQ(OwnedBoosters(Undo), 1);
    EXPECT_EQ(OwnedBoosters(NukeBomb), 1);
}

TEST_F(TutorialTest, ARestartForgetsWhatTheTutorialWaitedFor) {
    Begin(23);
    Press("OnPlayButtonPressed");
    User().last_selected_level = 5;
    // Level 5 begins in place, without a new scene. The same event that lights the rocket on level
    // 23 must now find nobody waiting for it.
    Rules().RestartGame(START_TYPE::ST_NEXT);
    Rest();
    QelEventManager::dispatchEvent(EventId::kOnActivateFireBall);
    Rest();
    EXPECT_FALSE(TutorialUnmaskMgr::IsActive());
}

TEST_F(TutorialTest, HidingOrReplacingADelayedOverlayGivesItsLockBack) {
    Enter(5, kBoard);
    SceneObject& button = Button(PurchasableBoosterBubbleType::Bomb);
    TutorialUnmaskMgr::SetTarget(button, true, Vec2{0}, 0.5f);
    // The second call replaces an overlay that is still in its delay. The lock of the first has to
    // be given back, or the count would be 2 and hiding would leave one behind for good.
    TutorialUnmaskMgr::SetTarget(button, true, Vec2{0}, 0.5f);
    EXPECT_EQ(LockCount(), 1);
    TutorialUnmaskMgr::Show(false);
    EXPECT_EQ(LockCount(), 0);
    // Waits past the delay of half a second, so an overlay that was hidden but not cancelled would
    // show up now and block the shot.
    driver->Wait(1);
    EXPECT_TRUE(CanShoot());

    TutorialUnmaskMgr::SetRect(true);
    // The pair scales the hole against its target, so 2 makes it twice as wide as the button.
    TutorialUnmaskMgr::SetTarget(button, false, Vec2{2}, 0);
    const CutOutHole& hole = *World::Get().FindComponent<CutOutHole>();
    EXPECT_EQ(hole.shape, HoleShape::Rectangle);
    EXPECT_NEAR(hole.Object().WorldRect().width, 2 * button.WorldRect().width, 1e-3);
}

TEST_F(TutorialTest, EveryKindHasAPageOfItsOwnWithWordsAndAPicture) {
    std::vector<std::string> pictures;
    for (int level = 1; level <= 240; ++level) {
        const tutorialInfo* page = TutorialPopInfo::GetInfo(level);
        if (!page) continue;
        // These levels are taught by the script's own steps, so a page as well would teach them
        // twice.
        EXPECT_THAT((std::array{1, 2, 3, 4, 11, 14, 19}), testing::Not(Contains(level)));
        EXPECT_TRUE(Localization::HasTerm(page->title) && Localization::HasTerm(page->desc)) << level;
        EXPECT_TRUE(Template("Popups/TutorialImg/" + page->img).Exists()) << level;
        pictures.push_back(page->img);
    }
    // A picture is named after its family and kind: CoverType::Spark needs "CoverSpark". A kind
    // added to one of these enums therefore fails here until some level up to 240 has a page for
    // it. None and MAX are not kinds and are passed over.
    const auto expectPages = [&](std::string_view family, const auto& kinds) {
        for (const auto kind : kinds) {
            if (EnumName(kind) == "None" || EnumName(kind) == "MAX") continue;
            EXPECT_THAT(pictures, Contains(fmt::format("{}{}", family, EnumName(kind))));
        }
    };
    expectPages("Blocker", AllKinds<BlockerBubbleType>());
    expectPages("Booster", AllKinds<BoosterBubbleType>());
    expectPages("Cover", AllKinds<CoverType>());
}

}  // namespace
