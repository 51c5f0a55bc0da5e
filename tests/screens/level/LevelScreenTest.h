#pragma once

#include "backend/records/UserInfoMgr.h"
#include "engine/text/Label.h"
#include "ingame/screen/GameScreen.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/LevelPlay.h"
#include "support/GameTest.h"

/// A level on the real game screen.
class LevelScreenTest : public GameTest {
protected:
    /// Too deep to be cleared by a few boosters, with green alone in the launcher: a plain shot up the middle
    /// pops nothing at first.
    static constexpr std::string_view kDeepBoard = R"(
script G G G G G G
R R B B Y Y Y B B R G
 R B B Y R R Y B B R
B B Y Y R B R Y Y B B
 Y Y R R B B R R Y Y
R R B B Y Y Y B B R R
 R B B Y R R Y B B R
B B Y Y R B R Y Y B B
 Y Y R R B B R R Y Y)";

    /// A shot straight up pops the red stalk, and drops the four bubbles that hang from it.
    static constexpr std::string_view kStalk = R"(
script R G G G
G G . . . R . . . Y Y
 . . . . R R . . . .
. . . b b . B B . . .)";

    static Corvalis::GameScreen& Screen() { return *Corvalis::GameScreen::Current(); }
    static Corvalis::GameLogic& Rules() { return *Screen().GameLogic; }
    static Corvalis::PlayerBubbles& Launcher() { return *Screen().PlayerBubbles; }
    static UserInfo& Record() { return UserInfoMgr::UserInfo(); }
    static const std::string& TextOf(std::string_view path) { return Find<Label>(path).Text(); }
    static bool IsShown(std::string_view path) { return World::Get().Find(path)->IsActiveInScene(); }

    void Enter(std::string_view map, std::string_view settings = "") {
        EnterLevelMap(*driver, std::string(settings) + std::string(map));
    }
    /// Plays a whole turn, until all that it dropped has landed.
    void PlayShot(float degrees = 90) {
        Shoot(*driver, degrees);
        driver->Wait(3);
        driver->Settle();
    }
    void Restart() {
        Rules().RestartGame(Corvalis::START_TYPE::ST_RESTART);
        AwaitTurn(*driver);
    }
};
