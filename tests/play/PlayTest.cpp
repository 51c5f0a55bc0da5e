/*
 * Turns a cell into an aim, fires it and reads the board back as text. A shot waits for the
 * launcher, picks its angle from the board as it then stands, and runs until the turn has settled,
 * so the next step starts from a board at rest.
 */
#include "play/PlayTest.h"

#include "board/bubbles/BlockerBubble.h"
#include "playtest/LevelState.h"
#include "playtest/boards/Soundness.h"
#include "playtest/bot/Planner.h"

using namespace Corvalis;

namespace {

char LetterOf(const Bubble* bubble) {
    // A null bubble fails this cast too and becomes '.' below. Two-colour bubbles all read '2', so
    // RB and GY look alike.
    if (const auto* color = dynamic_cast<const ColorBubble*>(bubble))
        return ColorBubbleTypeUtill::isTwoColor(color->Type) ? '2' : EnumName(color->Type).front();
    return !bubble ? '.' : dynamic_cast<const BlockerBubble*>(bubble) ? '#' : '*';
}

}  // namespace

void PlayTest::Restart(GameOptions options, int framesPerSecond) {
    StartGame(std::move(options), framesPerSecond);
    Resources::AddRoot(Resources::ProgramFolder() / "fixtures/bare");
}

float PlayTest::AngleTo(Cell cell) {
    for (const Reach& reach : ReachableCells(*Logic().level, 0.25f)) {
        if (reach.cell == cell) return reach.degrees;
    }
    throw PlaytestError("no shot reaches that cell of " + Board());
}

void PlayTest::ShootInto(Cell cell) {
    AwaitTurn(*driver);
    Shoot(*driver, AngleTo(cell));
    FinishTurn();
}

void PlayTest::FinishTurn() {
    AwaitTurn(*driver);
    driver->WaitUntil([] { return Logic().IsTurnOver() && !IsScorePending() && Screen().LockCount == 0; },
                      "the end of the turn");
    EXPECT_NO_THROW(CheckCells());
}

std::string PlayTest::Board() {
    std::string text;
    for (int row = 0; row < Logic().level->GetGround(); ++row) {
        if (row > 0) text += '|';
        // Widths vary by row, as in "GGGGGGGGGGG|..#.......", with 11 cells and then 10.
        for (int column = 0; column < Logic().level->RowWidth(row); ++column)
            text += LetterOf(At({row, column}));
    }
    return text;
}
