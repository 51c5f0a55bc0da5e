/*
 * Checks which bubbles a shot jolts and in which direction, on a board of two iced rows. A helper
 * records where each bubble's cover stands, jolts one row, and returns the cells whose cover has
 * moved, checking on the way that each moved away from the shot.
 */
#include <map>

#include "board/covers/BubbleCover.h"
#include "board/grid/Level.h"
#include "screens/level/LevelScreenTest.h"

using namespace Corvalis;
using testing::UnorderedElementsAreArray;

namespace {

/// Two rows of iced bubbles: a shaken bubble's ice moves with it.
constexpr std::string_view kIcedRows = R"(
script R
Gi Gi Gi Gi Gi Gi Gi Gi Gi Gi Gi
 Gi Gi Gi Gi Gi Gi Gi Gi Gi Gi)";

class ShakeTest : public LevelScreenTest {
protected:
    static Bubble& At(int row, int column) { return *Rules().level->GetTile(row, column); }

    /// The cells whose ice has begun to move away from the shot, after a jolt of that row.
    std::vector<Cell> Shaken(const Bubble& shot, int row) {
        // Keyed by address, so the cells come out in no fixed order and the test compares them
        // unordered.
        std::map<const Bubble*, Vec2> before;
        for (Bubble* bubble : Rules().level->GetBubbles())
            before[bubble] = bubble->cover->Object().Position();
        Screen().MoveNeighbours(shot, row, 0.2f);
        driver->Step();
        driver->Step();
        std::vector<Cell> shaken;
        for (const auto& [bubble, position] : before) {
            const Vec2 moved = bubble->cover->Object().Position() - position;
            if (glm::length(moved) == 0) continue;
            EXPECT_GT(glm::dot(moved, bubble->Position() - shot.Position()), 0) << "towards the shot";
            shaken.push_back(bubble->GetCell());
        }
        // Gives the jolt time to pass, since the next call measures from wherever the covers then
        // stand.
        driver->Wait(0.5);
        return shaken;
    }
};

TEST_F(ShakeTest, AShotJoltsTheBubblesWithinAColumnOfItInTheRowAskedFor) {
    Enter(kIcedRows);
    const Bubble& shot = At(1, 4);
    EXPECT_THAT(Shaken(shot, 0), UnorderedElementsAreArray(std::vector<Cell>{{0, 3}, {0, 4}, {0, 5}}));
    // The shot's own cell, column 4, is left out.
    EXPECT_THAT(Shaken(shot, 1), UnorderedElementsAreArray(std::vector<Cell>{{1, 3}, {1, 5}}));
    for (const int offTheGrid : {-1, 2, 40}) EXPECT_THAT(Shaken(shot, offTheGrid), testing::IsEmpty());
}

}  // namespace
