#include "board/BoardTest.h"
#include "board/boosters/LineBlastBubble.h"
#include "board/boosters/MirrorBubble.h"
#include "board/boosters/NukeBombBoosterBubble.h"
#include "board/boosters/PlusMinusBubble.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/covers/IceCover.h"
#include "engine/core/Random.h"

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

    /// The turn model of the board as it was built resolves the shot, and the boosters take their aims from
    /// what it said.
    TurnModel Resolved(const TurnShot& shot) {
        TurnModel model = TurnModel::FromLevel(*rules.levelInfo);
        rules.modelEvents = model.Resolve(shot);
        rules.played.clear();
        return model;
    }

    template <class T = PurchasableBoosterBubble>
    T& Land(Bought type, int row, int column) {
        T& booster = dynamic_cast<T&>(pool.GetPurchasableBoosterBubble(type));
        rules.AddBubble(booster, row, column, true);
        return booster;
    }
};

TEST_F(BoosterTest, ABoosterTakesWhatTheModelAimedItAtOnceAndPeelsWhatItsBlastPeeled) {
    // The bomb's shape in the model is its ring; here the model aims it at a far cell, an empty one and one
    // outside the board as well, so that only what the model said can give this picture.
    Level& level = Build("R R R R\n#w * R\nR R R R");
    using What = TurnEvent::What;
    rules.modelEvents = {{.what = What::Aimed, .cell = {0, 0}, .to = {0, 3}},
                         {.what = What::Peeled, .cell = {1, 0}, .to = {1, 1}, .cover = CoverType::Web},
                         {.what = What::Aimed, .cell = {1, 1}, .to = {0, 1}},
                         {.what = What::Aimed, .cell = {1, 1}, .to = {2, 3}},
                         {.what = What::Aimed, .cell = {1, 1}, .to = {1, 1}},
                         {.what = What::Aimed, .cell = {1, 1}, .to = {3, 0}},
                         {.what = What::Aimed, .cell = {1, 1}, .to = {0, 9}}};
    BoosterBubble& bomb = At<BoosterBubble>(1, 1);
    Bubble& shot = factory.CreateColorBubble(ColorBubbleType::Red);
    EXPECT_EQ(Picture(bomb.Resolve(level, &shot)), "oxoo oxo ooox");
    EXPECT_THAT(bomb.Resolve(level, &shot), IsEmpty()) << "it went off once";

    // A bought booster goes off at its landing.
    Build("R R R\nR R\nR . R");
    rules.modelEvents = {{.what = What::Aimed, .cell = {2, 1}, .to = {0, 2}},
                         {.what = What::Aimed, .cell = {2, 1}, .to = {2, 1}}};
    rules.played.clear();
    auto& bought = Land(Bought::Bomb, 2, 1);
    EXPECT_EQ(Picture(bought.Resolve(Grid(), bought, nullptr)), "oox oo oxo");
}

TEST_F(BoosterTest, PaintLeavesItsRecoloursAndItsPopsToThePlayer) {
    // The player shows the model's recolours at their moments, in order with the mines about them, and the
    // model's pops of the shot and the paint: going off, the paint only takes its aim.
    for (uint64_t seed : {1, 2, 3}) {
        Random::SeedAll(seed);
        Level& level = Build("B G Y % . .");
        Resolved({.landing = {0, 4}, .color = ColorBubbleType::Red});
        Bubble& shot = factory.CreateColorBubble(ColorBubbleType::Red);
        rules.AddBubble(shot, 0, 4, true);
        EXPECT_THAT(At<BoosterBubble>(0, 3).Resolve(level, &shot), IsEmpty());
        EXPECT_THAT(rules.calls, ElementsAre("drop islands"));
        EXPECT_EQ(At<ColorBubble>(0, 1).Type, ColorBubbleType::Green);
        EXPECT_EQ(At<ColorBubble>(0, 2).Type, ColorBubbleType::Yellow);
        for (size_t i = 0; i < rules.modelEvents.size(); ++i) {
            const TurnEvent& event = rules.modelEvents[i];
            const bool isPaints = event.what == TurnEvent::What::Aimed || event.to == Cell{0, 3};
            EXPECT_EQ(i < rules.played.size() && rules.played[i], isPaints) << i;
        }
    }
}

TEST_F(BoosterTest, ArrowsTurnAndSignsFlipOnceAShotEvenAfterAnEarlierUse) {
    Build("> + R");
    for (int turn = 1; turn <= 9; ++turn) {
        const StartDir before = At<BoosterBubble>(0, 0).startDir;
        const float pointing = At(0, 0).spriteTransform->LocalRotation();
        PassModelTurn();
        // It shows its turn at the model's moment, a pause after the rest has acted.
        StepSeconds(0.2);
        EXPECT_EQ(At(0, 0).spriteTransform->LocalRotation(), pointing);
        StepSeconds(0.1);
        EXPECT_NE(At<BoosterBubble>(0, 0).startDir, before);
        EXPECT_NE(At(0, 0).spriteTransform->LocalRotation(), pointing);
        EXPECT_EQ(At<PlusMinusBubble>(0, 1).PlusNumber, turn % 2 == 0);
    }
    EXPECT_TRUE(factory.CreateBubble(At(0, 1).GetTileInfo().get())
                    ->GetTileInfo()
                    ->Equal(At(0, 1).GetTileInfo().get()));
    At<BoosterBubble>(0, 0).Resolve(Grid(), nullptr);

    Build("> + R");
    EXPECT_TRUE(At<PlusMinusBubble>(0, 1).PlusNumber);
    --rules.totalShootCount;
    PassModelTurn();
    StepSeconds(0.3);
    EXPECT_NE(At<BoosterBubble>(0, 0).startDir, StartDir::RIGHT);
    EXPECT_FALSE(At<PlusMinusBubble>(0, 1).PlusNumber);

    // Where the model turned and flipped nothing, as after a turn that decided the level, neither does.
    Build("> + R");
    rules.modelEvents.clear();
    PassTurn();
    StepSeconds(0.3);
    EXPECT_EQ(At<BoosterBubble>(0, 0).startDir, StartDir::RIGHT);
    EXPECT_TRUE(At<PlusMinusBubble>(0, 1).PlusNumber);
}

TEST_F(BoosterTest, AMirrorFollowsTheLoadedColourButNotALoadedBooster) {
    Build("I R");
    for (Bubble* loaded : std::initializer_list<Bubble*>{&factory.CreateColorBubble(ColorBubbleType::Pink),
                                                         &pool.GetPurchasableBoosterBubble(Bought::Bomb)}) {
        QelEventManager::dispatchEvent(EventId::kOnSetShootBubble, ZEvent(&loaded->Object()));
        EXPECT_EQ(At<MirrorBubble>(0, 0).currentType, ColorBubbleType::Pink);
    }
}

TEST_F(BoosterTest, ANukeTakesEveryGroupBesideItButItsPreviewChangesNothing) {
    Level& level = Build("Yi R R . BG J B");
    auto& nuke = Land<NukeBombBoosterBubble>(Bought::NukeBomb, 0, 3);
    const IceCover& ice = *At(0, 0).GetCover<IceCover>();
    EXPECT_EQ(Picture(nuke.ExplodeList(level, nuke)), "cxxxxoo");
    EXPECT_TRUE(!ice.reserveRemove && rules.lastShotBubbleColorType == ColorBubbleType::NONE);
    Resolved({.landing = {0, 3}, .bought = Bought::NukeBomb});
    EXPECT_EQ(Picture(nuke.Resolve(level, nuke, nullptr)), "cxxxxoo");
    EXPECT_TRUE(ice.reserveRemove) << "the model's group melts it";
    // The half that it drew for the two-colour neighbour's group is played with its aim.
    int drawn = 0;
    for (size_t i = 0; i < rules.modelEvents.size(); ++i) {
        const TurnEvent& event = rules.modelEvents[i];
        if (event.matched == ColorBubbleType::NONE || event.to != Cell{0, 3}) continue;
        ++drawn;
        EXPECT_TRUE(rules.played[i]);
    }
    EXPECT_EQ(drawn, 1);
}

}  // namespace
}  // namespace Corvalis
