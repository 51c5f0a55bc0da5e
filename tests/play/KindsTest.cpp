#include <initializer_list>
#include <map>
#include <set>
#include <sstream>

#include "board/covers/CreatureCovers.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "foundation/log/Qel.h"
#include "play/PlayTest.h"
#include "playtest/LevelState.h"
#include "playtest/boards/BoardText.h"
#include "playtest/boards/Expected.h"
#include "playtest/boards/RandomPlay.h"
#include "playtest/boards/Soundness.h"

using namespace Corvalis;
using Booster = PurchasableBoosterBubbleType;

namespace {

/// A small board, what the player does on it, and what comes of that.
struct Rule {
    const char* name;
    /// As BoardText writes it.
    const char* board;
    /// Cells to shoot into ("1,3"), "up" for straight up, boosters to load, and "undo". The launcher deals
    /// red, then green, then red.
    const char* moves;
    /// Every "?" is one and the same colour. Where chance has more to say, " or " parts the outcomes.
    const char* result;
    const char* sound = nullptr;
    int shotsGained = 0;
};

// clang-format off
const Rule kBlockerRules[] = {
    {"a jar breaks, and takes the shot along", "G . J . . . G", "0,3", "G . . . . . G", "Game_Pop_Jar"},
    {"a web saves a jar once", "G . Jw . . . G", "0,3", "G . J R . . G", "Game_Pop_Web"},
    {"a stone can only fall", "G # R R . . G | . . # . . .", "0,4", "G # . . . . G"},
    {"a void takes the colour that pops", "G R R V . . G", "1,1", "G . . R . . G", "Void"},
    {"a filled void pops its new group", "G R R V R R G", "1,1", "G . . . . . G", "Void"},
    {"a cloud pops as it comes loose", "G . R R . . G | . . C . . .", "0,4", "G . . . . . G", "Sticky"},
    {"a match spares a grey", "G X R R . . G", "0,4", "G X . . . . G"},
    {"a blast breaks a grey", "G X * . . . G", "0,3", "G . . . . . G", "Game_Pop_Jar"},
    {"a black hole swallows a miss", "G . O . . . G", "0,3", "G . O . . . G", "Game_Act_Blackhole"},
    {"a black hole lets a match pop", "G . O . R R G", "0,3", "G . O . . . G"},
    {"a black hole lets a bought booster go off", "G B O . . . G", "bomb 0,3", "G . O . . . G"},
    {"a switching hole swallows every other turn", "G . q . . . G", "0,3 0,1", "G . q R . . G", "Game_Act_Blackhole"},
    {"a slime bomb slimes what it reaches", "B . Z G G . B", "0,1", "Bs Rs . Gs Gs . B", "Game_Pop_Slime"},
    {"a mine recolours two rings", "G G M R R . .", "0,5", "G ? . . . . . or R ? . . . . .", "Stone"},
    {"a mummy is unwrapped", "G . U . . . G", "0,3", "G . u R . . G", "Game_Pop_Mummy"},
    {"an unwrapped mummy breaks", "G . U . . . G", "0,3 0,1", "G G . R . . G"},
    {"an unwrapped mummy breaks under a beetle", "G . ue . . . G", "0,3", "G . . R . . G"},
    {"a shot bursts the shells on its way", "G G G . G G G | . . G . . . | . . E E E . .", "up",
     "G G G . G G G | . . G . . . | . . E R E . . or G G G R G G G | . . G . . . | . . E . E . .", "Game_Pop_Empty"},
    {"a slime pushes its row", "} G B . . . .", "0,6", "} ? G B . . R", "Game_Act_Slime"},
    {"a slime breaks, and takes the shot along", "G . { . . . G", "0,3", "G . . . . . G", "Game_Pop_Slime"},
};

const Rule kBoardBoosterRules[] = {
    {"a bomb clears its ring", "G B * Y . . G | . B . . . .", "1,2", "G . . . . . G", "Game_Pop_Bomb"},
    {"a web holds a booster back", "G B *w . . . G", "0,3", "G B * R . . G", "Game_Pop_Web"},
    {"an arrow clears its half of the row, once", "G B > Y Yw # G", "1,2", "G B . . Y # .", "Game_Pop_Arrow"},
    {"an arrow clears its diagonal", "G G G G G G G | G G G G G G | . . / . . . .", "2,3",
     "G G G . G G G | G G . G G G", "Game_Pop_Arrow"},
    {"an arrow turns", "> . . . . . G", "0,3", "< . . R . . G or / . . R . . G or \\ . . R . . G"},
    {"a colour bomb takes the shot's colour", "R G @ . Y B R", "0,3", ". G . . Y B .", "Game_Pop_Rainbow"},
    {"a potion only peels a web", "G Bw ! Y . . G", "1,2", "G B . . . . G", "Game_Pop_Potion"},
    {"paint colours two steps around", "R G B % B G Y", "1,3", "R ? ? . ? ? Y", "Game_Pop_Paint"},
    {"white takes the colour of a match", "G W R R . . G", "0,4", "G R . . . . G", "Game_Act_White"},
    {"lightning clears its row, once", "G G G G G G G | B = . Yk # B", "1,2",
     "G G G G G G G | . . . Yw # .", "Game_Pop_Lightning"},
    {"a blast sets off lightning", "G G = * . . G", "0,4", "", "Game_Pop_Lightning"},
    {"a fireball strikes three", "# G F . . B Y", "0,3", "# . . . . . .", "Game_Act_Fireball"},
    {"a plus gives a shot, and the others flip", "G . + . . . -", "0,3", "G . . . . . +", "Game_Pop_Plus", 1},
    {"a minus takes a shot", "G . - . . . +", "0,3", "G . . . . . -", "Game_Pop_Minus", -1},
    {"a plus that has flipped is a minus", "G . + . . . G", "0,5 0,3", "G . . . . R G", "Game_Pop_Minus", -1},
    {"a mirror joins the match", "G R I . . . G", "0,3", "G . . . . . G", "Game_Pop_Mirror"},
    {"three sparks pop groups", "# . & . . G G", "0,3", "# . . . . . .", "Game_Act_Spark"},
};

const Rule kBoughtBoosterRules[] = {
    {"a bomb clears two rings, and peels a stone", "G B #w B B B G", "bomb 1,2", "G . # . . B G", "Game_Pop_Bomb"},
    {"a nuke pops every group beside it", "G R R B B B G", "nuke 1,2", "G . . . . . G", "Game_Pop_Rainbow"},
    {"a line clears the row that it hits", "G G G G G G G | B B # B B B", "line 2,4",
     "G G G G G G G | . . # . . .", "Game_Pop_Lightning"},
    {"a rocket cuts through", "G G G G G G G | B B B B B B | . . B B B . .", "rocket up",
     "G G G . G G G | B B . . B B | . . B . B . .", "Game_Pop_Rocket"},
    // It flies off the board, and the turn still passes: the counters count.
    {"a rocket that meets nothing lands nowhere", "G2 . . . . . B1", "rocket up", "G1 . . . . . #", "Game_Act_Counter"},
};

const Rule kCoverRules[] = {
    {"two colours lose the one that matched", "G RB R . . . G", "0,3", "G B . . . . G"},
    {"a web takes the hit", "G Rw R . . . G", "0,3", "G R . . . . G", "Game_Pop_Web"},
    {"a lock chain leaves a web", "G Rk R . . . G", "0,3", "G Rw . . . . G", "Game_Pop_Chain"},
    {"leaves come off beside a shot or a match", "Gl R R . Bl . Yl", "0,3", "G . . . B . Yl", "Game_Pop_Leaf"},
    {"slime does not make up a three", "G R . Rs . . G", "0,2", "G R R Rs . . G"},
    {"slime joins a three", "R R . Rs . . G", "0,2", ". . . . . . G"},
    {"a spider spins on", "Gp B . . . . .", "0,5", "Gw Bp . . . R .", "Game_Create_Web"},
    {"a beetle lays leaves", "Ge B . . . . .", "0,5", "Gl Be . . . R .", "Game_Create_Leaf"},
    {"ice stays out of the match, and melts", "G Ri R . . . G", "0,3", "G R R R . . G", "Game_Pop_Ice"},
    {"a counter runs down to a stone", "G2 . . . . . B1", "0,3", "G1 . . R . . #", "Game_Act_Counter"},
    {"a popped counter gives its shots", "G R3 R . . . G", "0,3", "G . . . . . G", nullptr, 3},
    {"a bat carries its bubble to safety", "# # # # R R # | . . . . Bb .", "1,3",
     "# # # # Bb . # or # # # # . Bb #", "Game_Act_Bat"},
    {"a shield cracks", "G R Rd . . . G", "0,3", "G R Rd' R . . G", "Game_Pop_Shield"},
    {"a cracked shield breaks", "G R Rd . . . G", "0,3 1,2", "G R R R . . G | . . G . . ."},
    {"closed metal does not match, and opens", "G R Rm . . . G", "0,3", "G R RM R . . G", "Game_Act_Metal"},
    {"open metal matches", "G R RM . . . GM", "0,3", "G . . . . . Gm"},
    {"a spark pops another group", "# R R* . . G G", "0,3", "# . . . . . .", "Game_Act_Spark"},
    {"a flash clears its row", "G G G G G G G | B # R R= . Y", "1,4", "G G G G G G G | . # . . . .", "Game_Pop_Lightning"},
    {"a morph takes a colour on the board", "B~ . . . . . G", "0,3", "?~ . . R . . G", "Game_Act_Morphe"},
    {"a rope holds an island", "G . R R . . G | . . Br Y . .", "0,1", "G . . . . . G | . . Br Y . ."},
    {"a rope does not hold one bubble", "G . R R . . G | . . Br . . .", "0,1", "G . . . . . G"},
    {"a roped blocker breaks at a touch", "G . Xr . . . G", "0,3", "G . . R . . G", "Game_Pop_Rope"},
    {"a helmet opens to the aim", "G R Rh . . . G", "0,3", "G . . . . . G", "Game_Act_Helmet"},
    {"a helmet stays shut further off", "G Rh R . . . G", "0,3", "G Rh R R . . G"},
};

const Rule kUndoRules[] = {
    {"what popped and fell", "G Rk R . + . G | . . Bl . . .", "0,3 undo", "G Rk R . + . G | . . Bl . . ."},
    {"what acts every turn", "G2 BM Q . . { R", "0,3 undo", "G2 BM Q . . { R"},
    {"open metal that popped", "G RM R . . . G", "0,3 undo", "G RM R . . . G"},
    {"a spider that walked on", "Gp B . . . . R", "0,5 0,3 undo", "Gw Bp . . . R R"},
    {"a cracked shield and a mummy", "G Bd . U . . G", "0,2 1,1 undo", "G Bd' R u . . G"},
    {"a friend that a slime pushed along", "} r R . . . G", "0,5 undo", "} r R . . . G"},
    {"a web that was spun on a collectable", "Gp ^B . . . . R", "0,5 0,3 undo", "Gw ^Bp . . . R R"},
    {"a bought booster", "G B #w B B B G", "bomb 1,2 undo", "G B #w B B B G"},
};
// clang-format on

std::string Replace(std::string text, std::string_view what, std::string_view with) {
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}

std::vector<std::string> Outcomes(const std::string& result) {
    std::vector<std::string> outcomes;
    std::istringstream lines(Replace(result, " or ", "\n") + "\n");
    for (std::string line; std::getline(lines, line);) {
        for (const char* color : {"B", "G", "R", "Y"}) outcomes.push_back(Replace(line, "?", color));
    }
    return outcomes;
}

class KindsTest : public PlayTest {
protected:
    ~KindsTest() override {
        using testing::HasSubstr;
        EXPECT_THAT(logged, Each(Not(AnyOf(HasSubstr("There is no ani!!"), HasSubstr("No sound data")))));
    }

    /// Replays random boards whose turns once differed from the model's: at least `shots` of them are
    /// played, and every turn agrees.
    void ExpectTheModelsTurns(std::initializer_list<int> boards, int shots) {
        RandomPlayTally tally;
        for (const int board : boards) EXPECT_NO_THROW(PlayRandomBoard(*driver, board, tally)) << board;
        EXPECT_GE(tally.shots, shots);
        EXPECT_THAT(tally.differences, testing::IsEmpty());
    }

    void Check(std::span<const Rule> rules) {
        for (const Rule& rule : rules) {
            SCOPED_TRACE(rule.name);
            // A goal that stays open: it counts pinks, which the board has none of, and unlike a goal of one
            // colour it has the launcher deal none.
            Enter("script R G R\ncolors R G\ngoal random 1 P 1\n" + Replace(rule.board, "|", "\n"));
            Qel::SetLog(true);
            heard_.clear();
            std::istringstream moves(rule.moves);
            for (std::string move; moves >> move;) Make(move);

            EXPECT_THAT(Outcomes(rule.result), testing::Contains(BoardText()));
            // Whatever chance had to say, the board shown is the one that the turn model came to.
            EXPECT_EQ(BoardText(), BoardText(Logic().Model()));
            EXPECT_EQ(Launcher().NumBubblesLeft(), 30 - Logic().totalShootCount + rule.shotsGained);
            if (rule.sound) EXPECT_THAT(heard_, testing::Contains(rule.sound));
            CheckBetweenTurns();
            CheckAtRest();
        }
    }

private:
    static constexpr int kFramesToRest = 6 * 60;

    void Make(const std::string& move) {
        static const std::map<std::string, Booster> boosters{{"bomb", Booster::Bomb},
                                                             {"nuke", Booster::NukeBomb},
                                                             {"line", Booster::HorizontalBomb},
                                                             {"rocket", Booster::FireBall}};
        if (boosters.contains(move)) {
            ASSERT_TRUE(Launcher().CreatePurchasableBoosterBubble(boosters.at(move)));
            return;
        }
        if (move == "undo") {
            ASSERT_TRUE(Logic().Undo());
        } else {
            Shoot(*driver, move == "up" ? 90 : AngleTo({move[0] - '0', move[2] - '0'}));
        }
        for (int frame = 0; frame < kFramesToRest; ++frame) Listen();
    }

    void Listen() {
        for (const AudioSource* source : World::Get().FindComponents<AudioSource>()) {
            if (source->IsPlaying()) heard_.insert(source->clip.Name());
        }
        driver->Step();
    }

    std::set<std::string> heard_;
};

TEST_F(KindsTest, Blockers) {
    Check(kBlockerRules);
}

TEST_F(KindsTest, BoardBoosters) {
    Check(kBoardBoosterRules);
}

TEST_F(KindsTest, BoughtBoosters) {
    Check(kBoughtBoosterRules);
}

TEST_F(KindsTest, Covers) {
    Check(kCoverRules);
}

TEST_F(KindsTest, AnUndoBringsBack) {
    Check(kUndoRules);
}

TEST_F(KindsTest, TheVerdictSeesWhatTheTurnCameTo) {
    const std::pair<const char*, const char*> wins[] = {
        {"a slime does not refill a cleared board", "} . . . r R ."},
        {"the last colour bubble turns to stone", "B1 . . . R R ."},
        {"a beetle's leaf counts with the last shot", "shots 1\ngoal leaves\nG . . . Re R ."},
    };
    for (const auto& [name, map] : wins) {
        Enter(std::string("script R\n") + map);
        ShootInto({0, 3});
        EXPECT_TRUE(Logic().GameWon) << name;
    }
}

TEST_F(KindsTest, WhatActsOnceATurnActsAfterTheTurnThatLosesAsTheModelSays) {
    // The metal shut by itself, while the counter and the spider, which play the model, did nothing; a
    // continue then played on from a board that no rule had made.
    Enter("shots 1\nscript R G\ngoal color P 1\nG2 BM . . . B Gp");
    ShootInto({0, 3});
    ASSERT_TRUE(Logic().GameLost);
    EXPECT_EQ(BoardText(), "G1 Bm . R . Bp Gw");
    EXPECT_EQ(BoardText(), BoardText(Logic().Model()));
}

TEST_F(KindsTest, AMirrorKeepsItsColourForALongShot) {
    Restart({.width = 1080, .height = 2600});
    Enter("script R G\nG I I I I I I I I I G");
    Shoot(*driver, 33);
    driver->Wait(0.7);
    ASSERT_TRUE(Bubble::IsShootFlying());
    FinishTurn();
    EXPECT_EQ(BoardText(), "G . . . . . . . . . G");
}

TEST_F(KindsTest, AShellThatTheShotComesToRestInSetsOffItsMineBeforeTheShotMatches) {
    // The shot passes into the shell beneath the reds and stops there. Bursting, the shell sets off the mine
    // beside it, which gives the bubbles around it new colours, and only then does the shot match.
    Enter("script R G R\ncolors R G\ngoal color P 1\nG G G . G G G\n. . R R . .\n. . . E M . .");
    Shoot(*driver, 90);
    FinishTurn();
    // The shot rests where the shell was, with the mine gone beside it; the colours are the model's draws.
    EXPECT_THAT(BoardText(), testing::EndsWith("| . . . R . . ."));
    EXPECT_EQ(BoardText(), BoardText(Logic().Model()));
    CheckBetweenTurns();
    CheckAtRest();
}

TEST_F(KindsTest, ABeetleOnItsLeafOnlyHidesTheLeafBesideAShot) {
    // The reds pop beside it, and it finds no bubble to walk on to.
    Enter("script R G R\ncolors R G\ngoal color P 1\nR R Ge Gw . . G");
    ShootInto({1, 1});
    FinishTurn();
    EXPECT_EQ(BoardText(), ". . Ge Gw . . G");
    const auto* leaf = At({0, 2})->GetCover<BeetleCover>();
    ASSERT_TRUE(leaf && leaf->isBeetle());
    EXPECT_EQ(leaf->SkeletalAnim()->color.a, 0);
}

TEST_F(KindsTest, ACounterLaidAtNoughtTurnsToStoneAfterTheFirstShotAndSaysSo) {
    Enter("script R G R\ncolors R G\ngoal random 1 P 1\nG0 . . . . . B1");
    Qel::SetLog(true);
    ShootInto({0, 3});
    FinishTurn();
    EXPECT_EQ(BoardText(), "# . . R . . #");
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("Counter < 0")));
}

// The undo leaves the leaf out of sight: the cell's tile is what it was, so the undo keeps the cover as it
// is, with the picture that the shot hid.
TEST_F(KindsTest, AnUndoShowsAgainTheLeafThatABeetleHidBesideTheShot) {
    Enter("script R G R\ncolors R G\ngoal random 1 P 1\nR R Ge Gw . . G");
    ShootInto({1, 1});
    ASSERT_TRUE(Logic().Undo());
    FinishTurn();
    EXPECT_EQ(BoardText(), "R R Ge Gw . . G");
    const auto* leaf = At({0, 2})->GetCover<BeetleCover>();
    ASSERT_TRUE(leaf && leaf->isBeetle());
    EXPECT_EQ(leaf->SkeletalAnim()->color.a, 1);
}

TEST_F(KindsTest, AVoidChainOfRandomBoard144CountsEachLeafOnce) {
    // Its fifth shot sets off a void chain that peels five leaves, and the level counted one of them twice.
    RandomPlayTally tally;
    PlayRandomBoard(*driver, 144, tally);
    EXPECT_GE(tally.shots, 5);
    EXPECT_GT(tally.compared, 0);
    for (const std::string& difference : tally.differences)
        EXPECT_EQ(difference.find("leaves"), std::string::npos) << difference;
}

TEST_F(KindsTest, AHitOnACellThatABatFillsLaterInTheTurnIsThePopOfTheBubbleThereFirst) {
    // On board 2484 the second shot sets off a colour bomb and two flashes: the bomb pops a bubble, a bat
    // then carries a two-colour friend into its cell, and the last flash takes one of the friend's halves.
    // The bomb's hit took that half off the bubble that it should have popped, so the bat found its cell
    // taken, and its friend was freed instead of keeping a half.
    ExpectTheModelsTurns({2484}, 2);
}

TEST_F(KindsTest, AFlashThatHasLeftItsCellLeavesTheHitsThereToTheBubbleThatCameSince) {
    // On board 3763 the first shot queues a flash for after the scroll, and a bat carries a two-colour bubble
    // into the cell that the flash left. The spark that strikes that bubble takes a half off it, and the
    // flash's row pops it. The flash, going as it acted, took that half in its old cell for itself, and
    // stayed on as a bubble in a cell that no longer held it.
    ExpectTheModelsTurns({3763}, 1);
}

TEST_F(KindsTest, IslandsThatAfterScrollEffectsLetGoFallAsTheModelSays) {
    // On board 69 the fourth shot's sparks act after a scroll that ends later than the model expected, and
    // the islands that they let go fell before the sparks had struck; and, with its arrows turning after the
    // rest, its last spark is sent at a void that a pop fills while it flies, and must strike what is there
    // as it arrives. On board 227 a shield that one flash broke was struck again by a later one after its
    // clip had ended, when its bubble pops.
    ExpectTheModelsTurns({69, 227}, 8);
}

TEST_F(KindsTest, VoidsThatAFireBallFillsChainBeforeWhatTheChainLetsGoFalls) {
    // On board 2998 the tenth shot's fireballs fill a void whose colour reaches across the board; the
    // chain waited for the turn to rest, by when the islands that it lets go had fallen, and the bubbles
    // that it should have popped hung from nothing.
    ExpectTheModelsTurns({2998}, 10);
}

TEST_F(KindsTest, AMirrorTakesTheColourLoadedDuringAShotBeforeTheNextCanBeAimed) {
    // On board 4630 the next bubble is loaded while the twelfth shot still flies; the mirrors took its colour
    // a frame after the board had settled, so the board that the next shot was aimed at, and the turn model
    // built from it, still had them in the colour before.
    ExpectTheModelsTurns({4630}, 12);
}

TEST_F(KindsTest, ATouchedPlusPopsAsTheModelAimedItBeforeTheBoughtBoosterBesideIt) {
    // On board 7879 a nuke lands beside a plus, which the scene set off without taking the model's aim: its
    // pop waited half a second for that, the nuke went first, and the mines beside the two went off in the
    // other order, leaving the bubbles around them in the other mine's colours.
    ExpectTheModelsTurns({7879}, 4);
}

TEST_F(KindsTest, ThePaintsAndTheMinesAroundThemRecolourInTheModelsOrder) {
    // On board 6582 the first shot touches two paints, and the first of them sets off a mine as it goes. The
    // paints recoloured as the scene fired them, the second before the mine, which left the bubbles that both
    // reach in the mine's colours. On board 11319 a bought row bomb sets off a mine, a paint and then the
    // mine beside the paint, whose colours are the last; on board 9171 a paint and a mine meet as on 6582,
    // and on board 8118 the mines that others set off recolour in turn. Each board still has a turn whose
    // paints and mines recolour the same bubble.
    ExpectTheModelsTurns({6582, 11319, 8118, 9171}, 48);
}

TEST_F(KindsTest, AMineRecoloursAHalfOfTwoColoursAfterTheHitThatTookTheOtherHalf) {
    // On board 20117 the thirteenth turn's sparks strike a two-colour bubble, whose hit their sequence holds
    // back, while mines beside it go off in the same frame: the mines' colours came first, and the hit then
    // left the bubble the half that the model had recoloured.
    ExpectTheModelsTurns({20117}, 13);
}

TEST_F(KindsTest, ABoosterThatAFlashSetsOffAtNothingHoldsTheTurnForItsOwnSequence) {
    // On board 4932 the fourth shot is a line bomb that queues three flashes. The first flash's row sets off
    // lightning that sets off more lightning, with nothing left to hit; that last sequence holds itself
    // alone and still takes its frame. The scene let the scroll come a frame early without it, so the last
    // flash scored before the combo's window closed, and the next shot judged the turn at once.
    ExpectTheModelsTurns({4932}, 4);
}

TEST_F(KindsTest, RandomBoardsStaySoundToTheirEnd) {
    RandomPlayTally tally;
    for (int seed = 1; seed <= 40; ++seed) PlayRandomBoard(*driver, seed, tally);
    EXPECT_GT(std::min({tally.won, tally.lost, tally.boosters, tally.undos}), 0);
    // And their counts are the turn model's, the turns of chance among them, which the game plays from the
    // model's draws, but where they are known to differ; a turn that comes to agree is taken off that list.
    EXPECT_GT(tally.playedDraws, 0);
    EXPECT_THAT(tally.differences, testing::IsEmpty());
    std::set<std::string> knownTurns;
    for (const std::string& line : tally.expected) knownTurns.insert(line.substr(0, line.find(':')));
    EXPECT_EQ(static_cast<int>(knownTurns.size()), ExpectedTurnsUpTo(40));
}

}  // namespace
