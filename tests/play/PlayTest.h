#pragma once

#include <string>
#include <string_view>

#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "play/BareScreen.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/LevelPlay.h"
#include "support/GameTest.h"

/// Plays text maps (docs/levels.md) by touch, on a BareScreen.
class PlayTest : public GameTest {
protected:
    using Cell = Corvalis::Cell;

    PlayTest() { Restart({}); }
    void Restart(GameOptions options, int framesPerSecond = 60);

    void Enter(std::string_view map) { EnterLevelMap(*driver, map); }
    /// The aim that lands a shot in that cell; the test ends when there is none.
    static float AngleTo(Cell cell);
    /// Shoots into that cell, and sees the turn through.
    void ShootInto(Cell cell);
    /// Steps until the turn is over and all of it is scored, and then expects the game to be in order.
    void FinishTurn();

    /// The rows down to the ground, joined by "|": a letter for each colour, "2" for two colours, "#" for a
    /// blocker, "*" for anything else and "." for nothing.
    static std::string Board();

    static Corvalis::GameLogic& Logic() { return *Corvalis::GameLogic::Inst; }
    static Corvalis::PlayerBubbles& Launcher() { return *Corvalis::PlayerBubbles::Inst; }
    static BareScreen& Screen() { return dynamic_cast<BareScreen&>(Logic().Screen()); }
    static Corvalis::Bubble* At(Cell cell) { return Logic().level->GetTile(cell); }
};
