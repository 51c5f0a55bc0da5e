#pragma once

#include <fmt/format.h>

#include "backend/records/UserInfoMgr.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/SceneNames.h"
#include "levelc/LevelMap.h"
#include "platform/storage/Files.h"
#include "play/PlayScreen.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/LevelPlay.h"
#include "support/GameTest.h"

/// The game past its splash screen, with small levels that a test puts in place of the shipped ones.
class JourneyTest : public GameTest {
protected:
    /// Won by one shot straight up, with three stars.
    static constexpr std::string_view kEasyWin = "shots 2\nstars 1 2 3\nscript R R\n. . . . R R R . . . .";
    /// Nothing pops with its single shot.
    static constexpr std::string_view kSureLoss =
        "shots 1\ngoal friends\nscript R\nr B G Y B G Y B G Y B\n Y P S P S P S P S P";

    JourneyTest() { UseShelf(); }

    /// Once for each start of the game.
    void UseShelf() {
        Resources::AddRoot(shelf_.Path());
        driver->Settle();
    }

    static UserInfo& User() { return UserInfoMgr::UserInfo(); }
    static Corvalis::GameLogic& Rules() { return *Corvalis::GameLogic::Inst; }
    static int ShotsLeft() { return Corvalis::PlayerBubbles::Inst->NumBubblesLeft(); }
    static bool CanShoot() { return Rules().Screen().CanPlayerShoot(); }
    /// An object of the topmost popup.
    static SceneObject& Part(std::string_view path) {
        const Popup* top = BaseScreen::currBaseScreen->GetTop();
        SceneObject* part = top ? top->Object().Find(path) : nullptr;
        if (!part) throw PlaytestError(fmt::format("no popup has \"{}\"", path));
        return *part;
    }
    static std::string TextOf(std::string_view path) { return Part(path).GetComponent<Label>()->Text(); }

    void Shelve(int number, std::string_view map) {
        const char* folder = number < UserInfo::kFirstSpecialStage ? "JsnLevels" : "etc/JsnEventLevels";
        Files::WriteAtomically(shelf_.Path() / fmt::format("{}/{}.json", folder, number),
                               LevelMap::Compile(map, {.number = number}));
    }
    /// Until the game waits, and what was closed has gone.
    void Rest() {
        driver->Settle();
        driver->Wait(0.6);
        driver->Settle();
    }
    void Press(std::string_view control) {
        driver->Tap(control);
        Rest();
    }
    void Back() {
        driver->Back();
        Rest();
    }
    /// As the player's newest level.
    void Enter(int number, std::string_view map) {
        Shelve(number, map);
        (number < UserInfo::kFirstSpecialStage ? User().next_level : User().event_next_level) = number;
        EnterLevel(*driver, number);
    }
    void ShootUp() {
        AwaitTurn(*driver);
        Shoot(*driver, 90);
        Rest();
    }

private:
    TemporaryFolder shelf_;
};
