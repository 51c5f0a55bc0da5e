/*
 * Checks the covers laid over bubbles: how they come off, what a turn does to them, and that one
 * used before starts afresh. In the maps a cover is the sign written after its bubble's letter.
 * Where a test needs a particular shot, it resolves that shot in a TurnModel, hands the events to
 * rules and lets PassTurn play them, so that the board must follow the model instead of deciding
 * for itself.
 */
#include "board/BoardTest.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/covers/CounterCover.h"
#include "board/covers/CreatureCovers.h"
#include "board/covers/HelmatCover.h"
#include "engine/core/Random.h"

namespace Corvalis {
namespace {

using namespace testing;
using CoverTest = BoardTest;

TEST_F(CoverTest, APeeledCoverFreesItsBubbleAtOnceAndOutlivesIt) {
    Build("Rw B");
    BubbleCover& web = *At(0, 0).cover;
    // A bubble carries one cover at a time, so ice over the web is refused.
    EXPECT_FALSE(factory.AddCover(At(0, 0), CoverType::Ice, 0));
    At(0, 0).RemoveCover(false);
    // The bubble is free as soon as the removal is asked for, while the web plays on by itself.
    // The web must not go down with its bubble, so it is still active after the bubble's return. A
    // second later only the blue bubble is in use.
    EXPECT_TRUE(At(0, 0).coverType == CoverType::None && web.IsCoverDestroyed);
    At(0, 0).ReturnPooledObject(0);
    EXPECT_TRUE(web.IsActiveAndEnabled());
    StepSeconds(1);
    EXPECT_EQ(CountInUse(pool), 1);
}

TEST_F(CoverTest, AMissingClipEndsAtOnce) {
    Build("Rw B");
    std::string ended;
    // No time is stepped here, so the callback has to come from inside SetAni; code waiting for
    // the end of a missing clip would otherwise wait for ever.
    At(0, 0).cover->SetAni("Waltz", false, [&](std::string_view clip) { ended = clip; });
    EXPECT_EQ(ended, "Waltz");
}

TEST_F(CoverTest, ACoverIsDrawnJustAboveItsBubble) {
    Build("R3 B");
    At(0, 0).AddSortingOrder(10);
    // The cover rises with its bubble: the 10 added plus the 1 that keeps it in front make 11
    // above the untouched neighbour.
    EXPECT_EQ(At(0, 0).cover->GetSortingOrder(), At(0, 1).GetSortingOrder() + 11);
    At(0, 0).SetDefaultSortingOrder();
    EXPECT_EQ(At(0, 0).cover->GetSortingOrder(), At(0, 1).GetSortingOrder() + 1);
}

TEST_F(CoverTest, ALockChainLeavesAWebUnlessItsBubbleIsGoing) {
    Build("Rk Bk");
    // Both chains are removed by the same call, so this mark alone decides whether a web follows.
    At(0, 1).IsBeingDestroyed = true;
    for (Bubble* bubble : Grid().GetBubbles()) bubble->RemoveCover(false);
    StepSeconds(1);
    EXPECT_EQ(At(0, 0).coverType, CoverType::Web);
    EXPECT_EQ(At(0, 1).coverType, CoverType::None);
}

TEST_F(CoverTest, AShieldBreaksAtItsSecondTouchInEveryUse) {
    for (int use = 0; use < 2; ++use) {
        Build("Rd B");
        At(0, 0).cover->OnTouch();
        StepSeconds(2);
        // The first of these is the shield's second touch and breaks it; the other arrives during
        // the break and must do no harm. The type stays Shield until the break is over.
        for (int touch = 0; touch < 2; ++touch) At(0, 0).cover->OnTouch();
        EXPECT_EQ(At(0, 0).coverType, CoverType::Shield);
        StepSeconds(1);
        EXPECT_EQ(At(0, 0).coverType, CoverType::None);
    }
}

TEST_F(CoverTest, AHelmetIsListedWhileItIsOutAndStartsClosed) {
    Build("Rh Bh");
    for (HelmatCover* helmet : HelmatCover::AllHellmet()) helmet->UpdateState(true);
    for (Bubble* bubble : Grid().GetBubbles()) bubble->RemoveCover(true);
    Build("Rh B");
    // The list is shared by the whole class, so a helmet that stayed on it after its removal would
    // make the size more than 1.
    ASSERT_EQ(HelmatCover::AllHellmet().size(), 1u);
    EXPECT_FALSE(HelmatCover::AllHellmet()[0]->isOpen);
}

TEST_F(CoverTest, MetalAndSwitchingHolesToggleOnceAShotEvenAfterAnEarlierUse) {
    for (int use = 0; use < 2; ++use) {
        // There is no board yet in the first round, hence the empty list. Later the old covers are
        // taken off so that the next Build can reuse them.
        for (Bubble* old : use ? Grid().GetBubbles() : std::vector<Bubble*>{}) old->RemoveCover(true);
        Build("Rm RM q Jm");
        // Both rounds start from the same shot count, so a reused cover that still remembered its
        // last toggle at that count would miss its turn.
        rules.totalShootCount = 0;
        EXPECT_TRUE(!At(0, 0).CanBeDestroyed(false) && At(0, 1).isCanExplode() &&
                    At(0, 3).CanBeDestroyed(false));
        PassModelTurn();
        EXPECT_TRUE(At(0, 0).CanBeDestroyed(false) && !At(0, 1).isCanExplode() &&
                    At<BlockerBubble>(0, 2).isOpen);
    }
}

TEST_F(CoverTest, ACounterRunsDownAsTheModelCountsItOnScreenToAStone) {
    Build("show 3\nR1 R .\nR .\nR R .\nR2 .\nR0 R .");
    // One model serves both turns, as each Resolve carries on from the board that the one before
    // it left.
    TurnModel model = TurnModel::FromLevel(*rules.levelInfo);
    // Shots beside the top row, which set nothing off and leave the ground where it is: only what acts once a
    // turn is played here.
    const auto modelTurn = [&](Cell landing) {
        rules.modelEvents = model.Resolve({.landing = landing, .color = ColorBubbleType::Blue});
        rules.played.clear();
        PassTurn();
    };
    // One turn takes the 2 in row 3 down to 1 and turns the 0 in row 4 to stone. The 1 in row 0 is
    // above the screen and keeps its number. The next counted turn turns row 3 into a blocker as
    // well.
    modelTurn({0, 2});
    EXPECT_EQ(At(3, 0).GetCover<CounterCover>()->Counter, 1);
    EXPECT_EQ(At<BlockerBubble>(4, 0).Type, BlockerBubbleType::Stone);
    EXPECT_EQ(At(0, 0).GetCover<CounterCover>()->Counter, 1) << "off screen";
    // A turn that the model did not count counts nothing on screen either.
    rules.modelEvents.clear();
    PassTurn();
    EXPECT_EQ(At(3, 0).GetCover<CounterCover>()->Counter, 1);
    modelTurn({1, 1});
    EXPECT_TRUE(At<BlockerBubble>(3, 0).IsSpring());
    EXPECT_EQ(At(0, 0).GetCover<CounterCover>()->Counter, 1);
}

TEST_F(CoverTest, IceMeltsWhenTheBoardSettlesWhereTheModelsSearchHasPassed) {
    Build("Bi R G Ri");
    // A red beside the first ice finds no group, but its search passes that ice.
    TurnModel model = TurnModel::FromLevel(*rules.levelInfo);
    // From (1, 0) the search reaches the ice at (0, 0) and the red at (0, 1), two reds in all and
    // too few to pop. The ice at (0, 3) touches neither of them and stays, red though it is.
    rules.modelEvents = model.Resolve({.landing = {1, 0}, .color = ColorBubbleType::Red});
    rules.played.clear();
    EXPECT_EQ(At(0, 0).coverType, CoverType::Ice);
    PassTurn();
    EXPECT_EQ(At(0, 0).coverType, CoverType::None);
    EXPECT_EQ(At(0, 3).coverType, CoverType::Ice);
}

TEST_F(CoverTest, AMorphTakesTheColourThatTheModelDrew) {
    bool changed = false;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Random::SeedAll(seed);
        Build("R~ B Y");
        TurnModel model = TurnModel::FromLevel(*rules.levelInfo);
        rules.modelEvents = model.Resolve({.landing = {1, 1}, .color = ColorBubbleType::Green});
        rules.played.clear();
        PassTurn();
        EXPECT_EQ(At<ColorBubble>(0, 0).Type, model.At({0, 0}).color);
        // At least one of the eight seeds must give a colour other than red, or a morph that never
        // changes would pass.
        changed = changed || model.At({0, 0}).color != ColorBubbleType::Red;
    }
    EXPECT_TRUE(changed);
    // Where the model drew nothing, it keeps its colour.
    const ColorBubbleType kept = At<ColorBubble>(0, 0).Type;
    // The one colour on offer differs from the present one, so a draw made by the board itself
    // would be sure to show.
    factory.ShootingAvailableColor = {kept == ColorBubbleType::Sky ? ColorBubbleType::Pink
                                                                   : ColorBubbleType::Sky};
    rules.modelEvents.clear();
    PassTurn();
    EXPECT_EQ(At<ColorBubble>(0, 0).Type, kept);
}

TEST_F(CoverTest, ASpiderSpinsOneWebAShotAndThenWalksOverItsOwn) {
    Build("E Rp R R Ri");
    // S is the spider, w a web and c another cover. It walks from column 1 to 2 and then to 3,
    // leaving a web behind each time. There the ice blocks column 4, so in the third turn it goes
    // back over its own web to column 2.
    for (const std::string_view expected : {".wS.c", ".wwSc", ".wSwc"}) {
        PassModelTurn();
        StepSeconds(0.5);
        std::string row;
        for (const Bubble* bubble : Grid().GetBubbles()) {
            const auto* web = bubble->GetCover<ProtectCover>();
            row += web ? (web->isSpyder() ? 'S' : 'w') : bubble->cover ? 'c' : '.';
        }
        EXPECT_EQ(row, expected);
    }
}

TEST_F(CoverTest, ASpiderWalksWhereTheModelSentItAndOneAboveTheScreenStays) {
    // Both spiders have one bubble free beside them, the same one; only the lower one is on screen.
    Build("show 3\nRi Ri Ri\n Ri Ri\nRp R Ri\n Rp Ri\nRi Ri Ri");
    PassModelTurn();
    StepSeconds(0.5);
    EXPECT_TRUE(At(2, 0).GetCover<ProtectCover>()->isSpyder());
    EXPECT_FALSE(At(3, 0).GetCover<ProtectCover>()->isSpyder());
    ASSERT_NE(At(2, 1).GetCover<ProtectCover>(), nullptr);
    EXPECT_TRUE(At(2, 1).GetCover<ProtectCover>()->isSpyder());
}

TEST_F(CoverTest, ABeetleKeepsItsLeafUntilItHasWalkedOnWhateverThePoolHolds) {
    for (int use = 0; use < 2; ++use) {
        Build("Re R");
        state.Reset();
        BeetleCover& leaf = *At(0, 0).GetCover<BeetleCover>();
        // While the beetle still sits on the leaf, removing it does nothing. The same reference is
        // good after the walk, because the leaf stays in its cell and the beetle appears on the
        // next bubble.
        leaf.RemoveLeaf();
        EXPECT_EQ(At(0, 0).coverType, CoverType::Beetle);
        PassModelTurn();
        EXPECT_TRUE(At(0, 1).GetCover<BeetleCover>()->isBeetle());
        leaf.RemoveLeaf();
        EXPECT_TRUE(At(0, 0).coverType == CoverType::None && state.CollectedLeaves == 1);
        StepSeconds(1);
    }
}

}  // namespace
}  // namespace Corvalis
