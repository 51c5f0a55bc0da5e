/*
 * Checks the grid's geometry and its searches: cells against positions, neighbours and rings,
 * colour and cover groups, floating islands and places for a bat. Rows alternate in length, the
 * odd ones being one cell shorter and shifted to the right, and most of the expected cells follow
 * from that. Many results are compared in order as well as in content, so a search that finds the
 * same cells in another sequence fails.
 */
#include "board/BoardTest.h"
#include "board/boosters/MirrorBubble.h"
#include "board/bubbles/Falling.h"

namespace Corvalis {
namespace {

using namespace testing;
using namespace LevelUtils;
using GridTest = BoardTest;

// The board has no gaps, so a cell absent from an expected list lies off the board or holds a
// bubble that is leaving.
constexpr std::string_view kFullBoard = "R R R R R\nR R R R\nR R R R R\nR R R R\nR R R R R";

TEST_F(GridTest, TheSpareRowIsReachedOnlyOnceARowIsAdded) {
    Level& level = Build(". R .\n. .\nR . .");
    EXPECT_EQ(level.ToString(), "OXO\nOO\nXOO\nOOO\n");
    // The spare row is stored three cells wide, but as an odd row it has only columns 0 and 1.
    // Once it can be reached, (3, 0) is found, while (3, 2) stays out of reach although a bubble
    // is stored there.
    level.Tiles[3][0] = level.Tiles[3][2] = &At(0, 1);
    EXPECT_FALSE(level.GetTile(3, 0));
    level.AddBottomRow();
    EXPECT_EQ(level.Rows, 5);
    EXPECT_TRUE(level.GetTile(3, 0) && !level.GetTile(3, 2) && !level.GetTile(-1, 0) && !level.GetTile(5, 0));
    EXPECT_EQ(level.GetRows(-5, 100).size(), 5u);
}

TEST_F(GridTest, GroundAndCountsPassOverBubblesThatAreLeaving) {
    Level& level = Build("R J .\nR .\nR . .");
    At(2, 0).GetComponent<Falling>()->Fall({0.5f, 1});
    At(1, 0).IsBeingDestroyed = true;
    // Only row 0 still holds bubbles that stay, so the ground is 1. The plain count takes in all
    // four bubbles; the strict count of colour bubbles leaves out the jar and the two that are
    // going.
    EXPECT_EQ(level.GetGround(), 1);
    EXPECT_EQ(level.GetCount(false), 4);
    EXPECT_EQ(level.GetCount<ColorBubble>(true), 1);
}

TEST_F(GridTest, ValidateFindsABubbleThatDoesNotKnowItsCell) {
    Level& level = Build("R R R");
    EXPECT_TRUE(level.Validate());
    At(0, 2).Column = 0;
    EXPECT_FALSE(level.Validate());
}

TEST_F(GridTest, CellsAndPositionsMapToEachOtherAtAnyScroll) {
    const ScreenLayoutInfo layout{1, 1, 10.428f, 8.4f, 11, 10, false, 9};
    // A cell is 10.428 / 11 = 0.948 wide, so the first centre lies at -5.214 + 0.474 = -4.74. Odd
    // rows start 0.5 further right.
    EXPECT_NEAR(CalculatePosition(0, layout, 0, 0).x, -4.74f, 1e-4);
    EXPECT_NEAR(CalculatePosition(0, layout, 1, 0).x, -4.24f, 1e-4);
    EXPECT_NEAR(CalculatePosition(2, layout, 1, 0).y, 9 - 8.4f * 0.948f * 1.02f + 8.4f + 2 - 0.5f - 0.84f,
                1e-4);
    RunningLevel::layoutInfo = layout;
    EXPECT_EQ(CalculatePosition(2, 10, 1, 1, 10.428f, 8.4f, 3, 4), CalculatePosition(2, layout, 3, 4));
    SetScrolledHeight(-3.7f);
    for (int row = -2; row < 12; ++row) {
        // In two's complement -1 & 1 is 1, so row -1 is treated as odd and has ten columns, like
        // row 1.
        for (int column = 0; column < 11 - (row & 1); ++column) {
            // The offsets stay just short of half a cell, 0.474 across, so each shifted point must
            // still map back to its own cell.
            for (const Vec2 off : {Vec2{0}, Vec2{0.45f, 0.4f}, Vec2{-0.45f, -0.4f}})
                EXPECT_EQ(CalculateRawCol(layout, CalculatePosition(layout, row, column) + off),
                          (Cell{row, column}));
        }
    }
    const auto columnAt = [&](float x, int row) {
        return CalculateRawCol(layout, {x, CalculatePosition(layout, row, 0).y}).column;
    };
    EXPECT_THAT((std::array{columnAt(-50, 1), columnAt(50, 1), columnAt(50, 2), columnAt(50, -1)}),
                ElementsAre(0, 9, 10, 10));
}

TEST_F(GridTest, SurroundingsComeInTheirFixedOrder) {
    Level& level = Build(kFullBoard);
    // Neighbours come row by row from the top, left to right. Beside an even row the adjoining
    // columns are c - 1 and c, beside an odd one c and c + 1. Nothing is cut off at the edges, so
    // callers have to expect column -1.
    EXPECT_EQ(GetNeighboursIndex(2, 0), (Cells{{1, -1}, {1, 0}, {2, -1}, {2, 1}, {3, -1}, {3, 0}}));
    EXPECT_EQ(GetNeighboursIndex(3, 0), (Cells{{2, 0}, {2, 1}, {3, -1}, {3, 1}, {4, 0}, {4, 1}}));
    EXPECT_THAT(GetNeighboursIndexRadius(0, 0, 2),
                AllOf(Contains(Cell{0, 0}), Each(Field(&Cell::row, Ge(-1)))));
    // The centre, 6 cells around it and 12 around those make 19.
    EXPECT_EQ(GetNeighboursIndexRadius(5, 5, 2).size(), 19u);

    At(1, 1).IsBeingDestroyed = true;
    EXPECT_EQ(CellsOf(GetNeighbours(level, &At(2, 2))), (Cells{{1, 2}, {2, 1}, {2, 3}, {3, 1}, {3, 2}}));
    // Unlike GetNeighbours, a ring keeps the leaving bubble at (1, 1), and it lists the bubble's
    // own row last.
    EXPECT_EQ(CellsOf(GetRing(level, At(2, 2), 1)), (Cells{{1, 1}, {1, 2}, {3, 1}, {3, 2}, {2, 1}, {2, 3}}));
    EXPECT_EQ(
        CellsOf(GetRing(level, At(2, 2), 2)),
        (Cells{
            {1, 0}, {1, 3}, {3, 0}, {3, 3}, {0, 1}, {0, 3}, {4, 1}, {4, 3}, {4, 2}, {0, 2}, {2, 0}, {2, 4}}));
    EXPECT_EQ(CellsOf(GetRing(level, At(1, 0), 2)), (Cells{{0, 2}, {2, 2}, {3, 1}, {3, 0}, {1, 2}}));
}

TEST_F(GridTest, ARadiusOfOneKindStopsAtOtherKinds) {
    Level& level = Build("R J % R R R");
    EXPECT_EQ(CellsOf(GetNeighboursInRadius(level, At(0, 2), 2)),
              (Cells{{0, 2}, {0, 1}, {0, 3}, {0, 0}, {0, 4}}));
    // The jar at column 1 ends the walk to the left, so the red behind it is not found although it
    // is within two cells. The centre is no colour bubble and is left out too.
    EXPECT_EQ(CellsOf(GetNeighboursInRadius<ColorBubble>(level, At(0, 2), 2)), (Cells{{0, 3}, {0, 4}}));
}

TEST_F(GridTest, ColourGroups) {
    // Each search starts at (0, 1). Slime next to the start joins only a group that has three
    // without it: in "Rs R R B" there are two, so it stays out, and in "Rs R R R" there are three,
    // so it is added at the end. In "B R R Rs" it is two steps away and counts like any other red.
    const struct {
        const char* rule;
        const char* map;
        Cells group;
    } cases[] = {
        {"depth first", "R R R R\nR R B", {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 2}, {0, 3}}},
        {"a half passes it on", "R R SR R S", {{0, 1}, {0, 0}, {0, 2}, {0, 3}}},
        {"a shield stops it", "R R Rd R", {{0, 1}, {0, 0}}},
        {"closed metal and helmets stop it", "Rh R Rm R", {{0, 1}}},
        {"open metal and webs do not", "Rw R RM R", {{0, 1}, {0, 0}, {0, 2}, {0, 3}}},
        {"ice is no part of it", "B R Ri R", {{0, 1}}},
        {"slime does not make three", "Rs R R B", {{0, 1}, {0, 2}}},
        {"slime joins three, last", "Rs R R R", {{0, 1}, {0, 2}, {0, 3}, {0, 0}}},
        {"deeper slime is ordinary", "B R R Rs", {{0, 1}, {0, 2}, {0, 3}}},
        {"a mirror of the colour, after colour bubbles", "I B B R", {{0, 1}, {0, 2}, {0, 0}}},
        {"a mirror of another colour", "R R I R", {{0, 1}, {0, 0}}},
        {"a shield on a mirror stops it too", "B B Id Id B", {{0, 1}, {0, 0}}},
    };
    for (const auto& test : cases) {
        Level& level = Build(test.map);
        EXPECT_EQ(CellsOf(GetMatches(level, At<ColorBubble>(0, 1))), test.group) << test.rule;
    }
}

TEST_F(GridTest, ATwoColourShotFollowsOneHalf) {
    Level& level = Build("B BG G");
    std::set<ColorBubbleType> drawn;
    for (int i = 0; i < 20; ++i) {
        const Cells group = CellsOf(GetMatches(level, At<ColorBubble>(0, 1)));
        drawn.insert(rules.lastShotBubbleColorType);
        // The half that was drawn is left in rules: blue leads to column 0, green to column 2.
        // Repeating the search lets both turn up.
        EXPECT_EQ(group,
                  (Cells{{0, 1}, {0, rules.lastShotBubbleColorType == ColorBubbleType::Blue ? 0 : 2}}));
    }
    EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(GridTest, CoverGroupsFollowOneKindOfCover) {
    Level& level = Build("Rl Bl Gl Y Rl");
    // The colours differ and do not matter. The bare yellow breaks the chain, so the last covered
    // bubble is not reached.
    EXPECT_EQ(CellsOf(GetCoverTypeMatches(level, At<ColorBubble>(0, 1))), (Cells{{0, 1}, {0, 0}, {0, 2}}));
}

TEST_F(GridTest, OnlyTheTopRowHoldsIslands) {
    Level& level = Build("R R . . R\n. . . R\n. J . . R\nR R . .\n. . . . R");
    const auto islands = [&] {
        std::vector<Cells> cells;
        for (const BubbleList& island : FindFloatingIslands(level)) cells.push_back(CellsOf(island));
        return cells;
    };
    const Cells jarIsland{{2, 1}, {3, 1}, {3, 0}};
    EXPECT_THAT(islands(), ElementsAre(jarIsland, Cells{{4, 4}}));
    // The first of these has a live neighbour in the top row, and the second has none.
    At(0, 0).IsBeingDestroyed = At(0, 4).IsBeingDestroyed = true;
    // The bubble at (0, 1) keeps (0, 0) up, but (0, 4) stands alone. It therefore heads an island
    // made of all that hung from it.
    EXPECT_THAT(islands(), ElementsAre(Cells{{0, 4}, {1, 3}, {2, 4}}, jarIsland, Cells{{4, 4}}));
}

TEST_F(GridTest, ABatFindsRoomBesideTheLowestBubbles) {
    Level& level = Build("R R . R\nR W .\n. R . .");
    EXPECT_EQ(level.GetLowestBubbles(5), (Cells{{2, 1}, {1, 0}, {0, 2}}));
    std::set<Cell> chosen;
    for (int i = 0; i < 100; ++i) chosen.insert(level.GetEmptyForWing(5));
    // The choice is random, so a hundred draws collect the possible cells. Four of them surround
    // the bubble at (2, 1), and (0, 2) is an empty cell from the list above.
    EXPECT_EQ(chosen, (std::set<Cell>{{0, 2}, {2, 0}, {2, 2}, {3, 0}, {3, 1}}));
    // Callers must be ready for kNoCell, which is the answer when no place is found.
    EXPECT_EQ(Build("R R R").GetEmptyForWing(5), kNoCell);

    // A bubble below the rows that cell access reaches is still there: the bat goes beside it, not onto it.
    rules.AddBubble(pool.GetColorBubble(ColorBubbleType::Red), 1, 0, true);
    chosen.clear();
    for (int i = 0; i < 100; ++i) chosen.insert(Grid().GetEmptyForWing(5));
    EXPECT_EQ(chosen, (std::set<Cell>{{1, 1}, {2, 0}, {2, 1}}));
}

}  // namespace
}  // namespace Corvalis
