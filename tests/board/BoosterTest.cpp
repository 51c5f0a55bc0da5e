#include "board/BoardTest.h"
#include "board/boosters/FireBallBoosterBubble.h"
#include "board/boosters/LineBlastBubble.h"
#include "board/boosters/MirrorBubble.h"
#include "board/boosters/NukeBombBoosterBubble.h"
#include "board/boosters/PlusMinusBubble.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/covers/IceCover.h"

namespace Corvalis {
namespace {

using namespace testing;
using Bought = PurchasableBoosterBubbleType;

class BoosterTest : public BoardTest {
protected:
    /// The board, row by row: "x" for a bubble in the list, "c" for one that wears a cover, "o" for another.
    std::string Picture(const BubbleList& hit) const {
        std::string picture;
        for (int row = 0; row < Grid().Rows; ++row) {
            for (Bubble* bubble : Grid().Tiles[row]) {
                const bool isHit = std::ranges::count(hit, bubble, &::Ref<Bubble>::Get) > 0;
                picture += !bubble ? '.' : isHit ? 'x' : bubble->cover ? 'c' : 'o';
            }
            if (row + 1 < Grid().Rows) picture += ' ';
        }
        return picture;
    }

    template <class T = PurchasableBoosterBubble>
    T& Land(Bought type, int row, int column) {
        T& booster = dynamic_cast<T&>(pool.GetPurchasableBoosterBubble(type));
        rules.AddBubble(booster, row, column, true);
        return booster;
    }
};

TEST_F(BoosterTest, EachBoardBoosterListsItsShape) {
    const std::pair<const char*, const char*> cases[] = {
        {"R R R R\n# * R\nR R R R", "oxxo xxx oxxo"},
        {"R Rw #l R\nJ ! R\nR Rl R R", "oooo xxx oxxo"},
        {"R #w =l . J\nR R R R", "xox.x oooo"},
        {"R #w < R #w", "xoxoc"},
        {"R R > # R", "ooxox"},
        {"#w R R R\nR R R\nR / R R\nR R R", "ooxo oxo oxoo ooo"},
        {"R R R R\nR R R\nR R \\ R\nR R R", "oxoo oxo ooxo ooo"},
        {"R B @ RB Rw", "xoxox"},
        {"R + R", "oxo"},
    };
    for (const auto& [map, picture] : cases) {
        Level& level = Build(map);
        BoosterBubble& booster = *level.GetBubbles<BoosterBubble>().at(0);
        EXPECT_EQ(Picture(booster.Resolve(level, &factory.CreateColorBubble(ColorBubbleType::Red))), picture)
            << map;
    }
}

TEST_F(BoosterTest, AColourBombSparesWhatIsOffScreenAndDoesNothingInAChain) {
    Level& level = Build("R @ R");
    auto& bomb = At<BoosterBubble>(0, 1);
    At(0, 0).PlaceAt({0, 50});
    EXPECT_EQ(Picture(bomb.Resolve(level, &At(0, 2))), "oxx");
    EXPECT_EQ(Picture(bomb.Resolve(level, &bomb)), "oxo");
}

TEST_F(BoosterTest, PaintRecoloursTwoStepsAroundAndTakesTheShotWithIt) {
    Level& level = Build("B G Y % P");
    factory.ShootingAvailableColor = {ColorBubbleType::Red};
    EXPECT_THAT(At<BoosterBubble>(0, 3).Resolve(level, &At(0, 4)), IsEmpty());
    EXPECT_THAT(rules.calls, ElementsAre("destroy 0,4", "destroy 0,3", "drop islands"));
    EXPECT_EQ(At<ColorBubble>(0, 0).Type, ColorBubbleType::Blue);
    EXPECT_EQ(At<ColorBubble>(0, 1).Type, ColorBubbleType::Red);
}

TEST_F(BoosterTest, ArrowsTurnAndSignsFlipOnceAShotEvenAfterAnEarlierUse) {
    Build("> + R");
    for (int turn = 1; turn <= 9; ++turn) {
        const StartDir before = At<BoosterBubble>(0, 0).startDir;
        PassTurn();
        StepSeconds(0.3);
        EXPECT_NE(At<BoosterBubble>(0, 0).startDir, before);
        EXPECT_EQ(At<PlusMinusBubble>(0, 1).PlusNumber, turn % 2 == 0);
    }
    EXPECT_TRUE(factory.CreateBubble(At(0, 1).GetTileInfo().get())
                    ->GetTileInfo()
                    ->Equal(At(0, 1).GetTileInfo().get()));
    At<BoosterBubble>(0, 0).Resolve(Grid(), nullptr);

    Build("> + R");
    EXPECT_TRUE(At<PlusMinusBubble>(0, 1).PlusNumber);
    --rules.totalShootCount;
    PassTurn();
    StepSeconds(0.3);
    EXPECT_NE(At<BoosterBubble>(0, 0).startDir, StartDir::RIGHT);
    EXPECT_FALSE(At<PlusMinusBubble>(0, 1).PlusNumber);
}

TEST_F(BoosterTest, AMirrorFollowsTheLoadedColourButNotALoadedBooster) {
    Build("I R");
    for (Bubble* loaded : std::initializer_list<Bubble*>{&factory.CreateColorBubble(ColorBubbleType::Pink),
                                                         &pool.GetPurchasableBoosterBubble(Bought::Bomb)}) {
        QelEventManager::dispatchEvent(EventId::kOnSetShootBubble, ZEvent(&loaded->Object()));
        EXPECT_EQ(At<MirrorBubble>(0, 0).currentType, ColorBubbleType::Pink);
    }
}

TEST_F(BoosterTest, ABoughtBombClearsTwoRings) {
    Level& level = Build("R R R R R R\nR #w R R R\nR R . R R R");
    auto& bomb = Land(Bought::Bomb, 2, 2);
    EXPECT_EQ(Picture(bomb.Resolve(level, bomb, nullptr)), "oxxxoo xoxxo xxxxxo");
}

TEST_F(BoosterTest, ANukeTakesEveryGroupBesideItButItsPreviewChangesNothing) {
    Level& level = Build("Yi R R . BG J B");
    auto& nuke = Land<NukeBombBoosterBubble>(Bought::NukeBomb, 0, 3);
    const IceCover& ice = *At(0, 0).GetCover<IceCover>();
    EXPECT_EQ(Picture(nuke.ExplodeList(level, nuke)), "cxxxxoo");
    EXPECT_TRUE(!ice.reserveRemove && rules.lastShotBubbleColorType == ColorBubbleType::NONE);
    EXPECT_EQ(Picture(nuke.Resolve(level, nuke, nullptr)), "cxxxxoo");
    EXPECT_TRUE(ice.reserveRemove);
}

TEST_F(BoosterTest, ALineBombClearsTheRowThatWasAimedAt) {
    Level& level = Build("R R # R\nR . R");
    auto& bomb = Land(Bought::HorizontalBomb, 1, 1);
    EXPECT_EQ(Picture(bomb.Resolve(level, bomb, nullptr)), "oooo xxx");
    rules.aimEnd = At(0, 1).Position() - Vec2{0, 0.3f};
    EXPECT_EQ(Picture(bomb.Resolve(level, bomb, nullptr)), "xxox oxo");
}

TEST_F(BoosterTest, ARocketClearsItsLaunchLineUpToThreeRowsAboveTheScreen) {
    Level& level = Build("show 3\nR R R R R\nR R R R\n#w R R R R\nR R R R\nR R # R R\nR R R R");
    Bubble& rocket = pool.GetPurchasableBoosterBubble(Bought::FireBall);
    const std::vector<StepInfo> bounced{{.position = {0, -9}, .bubbleCollision = {}},
                                        {.position = {5, 0}, .bubbleCollision = {}}};
    EXPECT_EQ(Picture(FireBallBoosterBubble::GetLineIndex(level, rocket, bounced)),
              "ooooo oxxo ooxoo oxxo ooooo oxxo");
    EXPECT_THAT(FireBallBoosterBubble::GetLineIndex(level, rocket), IsEmpty());
}

}  // namespace
}  // namespace Corvalis
