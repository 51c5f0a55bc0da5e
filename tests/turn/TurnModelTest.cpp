#include <cmath>
#include <iterator>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/levels/FileUtils.h"
#include "board/levels/LevelInfo.h"
#include "board/turn/TurnModel.h"
#include "board/turn/TurnPace.h"
#include "engine/core/Random.h"
#include "levelc/LevelMap.h"
#include "playtest/boards/BoardText.h"

namespace Corvalis {
namespace {

using namespace testing;
using What = TurnEvent::What;
using Bought = PurchasableBoosterBubbleType;

/// The model of a text map (docs/levels.md).
TurnModel ModelOf(std::string_view map) {
    const std::string text(map);
    const auto info = FileUtils::parseJsonLevel("map", LevelMap::Compile(text));
    return TurnModel::FromLevel(*info);
}

/// A red shot into a small board, and a number that it must come to.
struct RedShot {
    const char* name;
    const char* map;
    Cell landing;
    int count;
};

std::string Replace(std::string text, std::string_view what, std::string_view with) {
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}

/// The same small boards as the game's own kinds test, shot into the model.
struct Rule {
    const char* name;
    const char* board;
    /// Cells to land in ("1,3"), with a bought booster first where one is named; the launcher deals red,
    /// then green, then red. "aim R,C+R,C" names the cells around a bought booster's landing, nearest the end
    /// of the aim line first; "along R,C+R,C" the cells near its straight launch line.
    const char* moves;
    /// "?" is any colour; " or " parts the outcomes that chance may give.
    const char* result;
    int shotsGained = 0;
};

// clang-format off
const Rule kRules[] = {
    // Blockers.
    {"a jar breaks, and takes the shot along", "G . J . . . G", "0,3", "G . . . . . G"},
    {"a web saves a jar once", "G . Jw . . . G", "0,3", "G . J R . . G"},
    {"a stone can only fall", "G # R R . . G | . . # . . .", "0,4", "G # . . . . G"},
    {"a void takes the colour that pops", "G R R V . . G", "1,1", "G . . R . . G"},
    {"a filled void pops its new group", "G R R V R R G", "1,1", "G . . . . . G"},
    {"a filled void's group sets off no booster", "G R R V R R W", "1,1", "G . . . . . W"},
    {"a cloud pops as it comes loose", "G . R R . . G | . . C . . .", "0,4", "G . . . . . G"},
    {"a match spares a grey", "G X R R . . G", "0,4", "G X . . . . G"},
    {"a blast breaks a grey", "G X * . . . G", "0,3", "G . . . . . G"},
    {"a black hole swallows a miss", "G . O . . . G", "0,3", "G . O . . . G"},
    {"a black hole lets a match pop", "G . O . R R G", "0,3", "G . O . . . G"},
    {"a black hole lets a bought booster go off", "G B O . . . G", "bomb 0,3", "G . O . . . G"},
    {"a switching hole swallows every other turn", "G . q . . . G", "0,3 0,1", "G . q R . . G"},
    {"a slime bomb slimes what it reaches", "B . Z G G . B", "0,1", "Bs Rs . Gs Gs . B"},
    {"a mine recolours two rings", "G G M R R . .", "0,5", "G ? . . . . . or R ? . . . . ."},
    {"a mummy is unwrapped", "G . U . . . G", "0,3", "G . u R . . G"},
    {"an unwrapped mummy breaks", "G . U . . . G", "0,3 0,1", "G G . R . . G"},
    {"a slime pushes its row", "} G B . . . .", "0,6", "} ? G B . . R"},
    {"a slime breaks, and takes the shot along", "G . { . . . G", "0,3", "G . . . . . G"},
    // The red pops before the slime bomb beside it in the same ring, and the slime has nowhere to go.
    {"a sequence pops each ring in its own order", "Z R G G . . G | B . . . . .", "bomb 2,0", ". . G G . . G"},
    // Board boosters.
    {"a bomb clears its ring", "G B * Y . . G | . B . . . .", "1,2", "G . . . . . G"},
    {"a web holds a booster back", "G B *w . . . G", "0,3", "G B * R . . G"},
    {"an arrow clears its half of the row, once", "G B > Y Yw # G", "1,2", "G B . . Y # ."},
    {"an arrow clears its diagonal", "G G G G G G G | G G G G G G | . . / . . . .", "2,3",
     "G G G . G G G | G G . G G G"},
    {"an arrow turns", "> . . . . . G", "0,3", "< . . R . . G or / . . R . . G or \\ . . R . . G"},
    {"a colour bomb takes the shot's colour", "R G @ . Y B R", "0,3", ". G . . Y B ."},
    {"a potion only peels a web", "G Bw ! Y . . G", "1,2", "G B . . . . G"},
    {"a potion takes a stone's shield off whole", "G #d ! Y . . G", "1,2", "G # . . . . G"},
    {"paint colours two steps around", "R G B % B G Y", "1,3", "R ? ? . ? ? Y"},
    {"white takes the colour of a match", "G W R R . . G", "0,4", "G R . . . . G"},
    {"lightning clears its row, once", "G G G G G G G | B = . Yk # B", "1,2", "G G G G G G G | . . . Yw # ."},
    {"lightning that a blast sets off, what is left of its row", "G G = * . . G", "0,4", ""},
    {"a fireball strikes three", "# G F . . B Y", "0,3", "# . . . . . ."},
    {"a plus gives a shot, and the others flip", "G . + . . . -", "0,3", "G . . . . . +", 1},
    {"a minus takes a shot", "G . - . . . +", "0,3", "G . . . . . -", -1},
    {"a plus that has flipped is a minus", "G . + . . . G", "0,5 0,3", "G . . . . R G", -1},
    {"a mirror joins the match", "G R I . . . G", "0,3", "G . . . . . G"},
    {"three sparks pop groups", "# . & . . G G", "0,3", "# . . . . . ."},
    // Bought boosters.
    {"a bomb clears two rings, and peels a stone", "G B #w B B B G", "bomb 1,2", "G . # . . B G"},
    {"a bomb takes a stone's shield off whole", "G B #d B B B G", "bomb 1,2", "G . # . . B G"},
    {"a nuke pops every group beside it", "G R R B B B G", "nuke 1,2", "G . . . . . G"},
    {"a line clears the row nearest where the aim ended", "G G G G G G G | B B # B B B", "line 2,4 aim 2,3+1,3",
     "G G G G G G G | . . # . . ."},
    {"a line takes the aim's row, not the row it hit", "G G G G G G G | B B # B B B | . . . Y . . .",
     "line 2,4 aim 2,3+1,3", "G G G G G G G | B B # B B B"},
    {"a line on the top row clears its own, and what hangs from it falls", "G G . G G G G | B B B B B B",
     "line 0,2 aim 1,1", ""},
    {"a rocket cuts along its launch line, and peels every stone in reach", "#w G G G G G G | B B B B B B | . . B B B . .",
     "rocket 4,3 along 2,3+1,2+1,3+0,3", "# G G . G G G | B B . . B B | . . B . B . ."},
    // Covers.
    {"two colours lose the one that matched", "G RB R . . . G", "0,3", "G B . . . . G"},
    {"a web takes the hit", "G Rw R . . . G", "0,3", "G R . . . . G"},
    {"a lock chain leaves a web", "G Rk R . . . G", "0,3", "G Rw . . . . G"},
    {"leaves come off beside a shot or a match", "Gl R R . Bl . Yl", "0,3", "G . . . B . Yl"},
    {"slime does not make up a three", "G R . Rs . . G", "0,2", "G R R Rs . . G"},
    {"slime joins a three", "R R . Rs . . G", "0,2", ". . . . . . G"},
    {"a spider spins on", "Gp B . . . . .", "0,5", "Gw Bp . . . R ."},
    {"a beetle lays leaves", "Ge B . . . . .", "0,5", "Gl Be . . . R ."},
    {"ice stays out of the match, and melts", "G Ri R . . . G", "0,3", "G R R R . . G"},
    {"a counter runs down to a stone", "G2 . . . . . B1", "0,3", "G1 . . R . . #"},
    {"a popped counter gives its shots", "G R3 R . . . G", "0,3", "G . . . . . G", 3},
    {"a bat carries its bubble to safety", "# # # # R R # | . . . . Bb .", "1,3",
     "# # # # Bb . # or # # # # . Bb #"},
    {"a shield cracks", "G R Rd . . . G", "0,3", "G R Rd' R . . G"},
    {"a cracked shield breaks", "G R Rd . . . G", "0,3 1,2", "G R R R . . G | . . G . . ."},
    {"a shield that breaks keeps its bubble out of that turn's group", "G R Rd . . . G", "0,3 0,5 1,2",
     "G R R R . G G | . . R . . ."},
    {"closed metal does not match, and opens", "G R Rm . . . G", "0,3", "G R RM R . . G"},
    {"open metal matches", "G R RM . . . GM", "0,3", "G . . . . . Gm"},
    {"closed metal holds a booster through its own blast", "G Y *m . . . G", "0,3", "G . *M . . . G"},
    {"but not one that drops its cover as it goes off", "G Y =m . . . G", "0,3", ""},
    {"a spark pops another group", "# R R* . . G G", "0,3", "# . . . . . ."},
    // Three sparks, and the shield is the one thing that they may strike.
    {"sparks that break a shield leave its bubble bare", "# Rd & . . . #", "0,3", "# R . . . . #"},
    {"a flash clears its row", "G G G G G G G | B # R R= . Y", "1,4", "G G G G G G G | . # . . . ."},
    {"a flash peels the stone that it spares", "G G G G G G G | B #w R R= . Y", "1,4",
     "G G G G G G G | . # . . . ."},
    {"a morph takes a colour on the board", "B~ . . . . . G", "0,3", "?~ . . R . . G"},
    {"a rope holds an island", "G . R R . . G | . . Br Y . .", "0,1", "G . . . . . G | . . Br Y . ."},
    {"a rope does not hold one bubble", "G . R R . . G | . . Br . . .", "0,1", "G . . . . . G"},
    {"a roped blocker breaks at a touch", "G . Xr . . . G", "0,3", "G . . R . . G"},
    {"a roped booster stays beside a shot that makes no group", "G . Wr . . . G", "0,3", "G . Wr R . . G"},
    {"a helmet opens to the aim", "G R Rh . . . G", "0,3", "G . . . . . G"},
    {"a helmet stays shut further off", "G Rh R . . . G", "0,3", "G Rh R R . . G"},
};
// clang-format on

std::vector<std::string> Outcomes(const std::string& result) {
    std::vector<std::string> outcomes;
    std::istringstream lines(Replace(result, " or ", "\n") + "\n");
    for (std::string line; std::getline(lines, line);) {
        for (const char* color : {"B", "G", "R", "Y"}) outcomes.push_back(Replace(line, "?", color));
    }
    return outcomes;
}

Cell CellOf(const std::string& text) {
    return {text[0] - '0', text[2] - '0'};
}

/// Plays the moves of a rule, and returns the model and every event.
std::pair<TurnModel, std::vector<TurnEvent>> Play(const Rule& rule) {
    // A goal that stays open: it counts pinks, which the board has none of, and unlike a goal of one
    // colour it has the launcher deal none.
    TurnModel model = ModelOf("colors R G\ngoal random 1 P 1\n" + Replace(rule.board, "|", "\n"));
    const ColorBubbleType deal[] = {ColorBubbleType::Red, ColorBubbleType::Green, ColorBubbleType::Red};
    static const std::map<std::string, Bought> kBought{{"bomb", Bought::Bomb},
                                                       {"nuke", Bought::NukeBomb},
                                                       {"line", Bought::HorizontalBomb},
                                                       {"rocket", Bought::FireBall}};
    std::vector<TurnEvent> events;
    std::istringstream moves(rule.moves);
    int dealt = 0;
    std::optional<Bought> bought;
    std::vector<std::string> words{std::istream_iterator<std::string>(moves), {}};
    for (size_t i = 0; i < words.size(); ++i) {
        if (kBought.contains(words[i])) {
            bought = kBought.at(words[i]);
            continue;
        }
        TurnShot shot{.landing = CellOf(words[i])};
        for (; i + 2 < words.size() && (words[i + 1] == "aim" || words[i + 1] == "along"); i += 2) {
            std::vector<Cell>& cells = words[i + 1] == "aim" ? shot.nearAim : shot.line;
            for (size_t at = 0; at < words[i + 2].size(); at += 4)
                cells.push_back(CellOf(words[i + 2].substr(at, 3)));
        }
        if (bought) {
            shot.bought = std::exchange(bought, {});
        } else {
            shot.color = deal[dealt++];
            model.launcher = {dealt < 3 ? deal[dealt] : ColorBubbleType::NONE, ColorBubbleType::NONE};
        }
        const std::vector<TurnEvent> more = model.Resolve(shot);
        events.insert(events.end(), more.begin(), more.end());
    }
    return {std::move(model), std::move(events)};
}

TEST(TurnModelTest, EveryKindActsByItsRule) {
    for (uint64_t seed : {1, 2, 3}) {
        Random::SeedAll(seed);
        for (const Rule& rule : kRules) {
            SCOPED_TRACE(rule.name);
            const auto [model, events] = Play(rule);
            EXPECT_THAT(Outcomes(rule.result), Contains(BoardText(model)));
            EXPECT_EQ(model.Tallies().shotsLeft, 30 - model.Tallies().totalShots + rule.shotsGained);
        }
    }
}

TEST(TurnModelTest, EachBoosterNamesWhatItAimsAtForTheSceneToTake) {
    // The board before the shot, row by row: "x" for a cell that the booster aims at, "o" for another bubble.
    // Each booster is named once for each time that it goes off, and what its blast peels names it.
    struct Aims {
        const char* name;
        const char* board;
        const char* moves;
        Cell booster;
        const char* aimed;
        std::vector<Cell> peeled = {};
    };
    const Aims cases[] = {
        {"a bomb, its ring and itself", "G B * Y . . G | . B . . . .", "1,2", {0, 2}, "oxxx..o .xx..."},
        {"an arrow, its half of the row", "G B > Y Yw # G", "1,2", {0, 2}, "ooxxxox"},
        {"an arrow, its diagonal",
         "G G G G G G G | G G G G G G | . . / . . . .",
         "2,3",
         {2, 2},
         "oooxooo ooxooo ..x...."},
        {"a colour bomb, the shot's colour, the shot too", "R G @ . Y B R", "0,3", {0, 2}, "xoxxoox"},
        {"a potion, what its web does not save", "G Bw ! Y . . G", "1,2", {0, 2}, "ooxx..o", {{0, 1}}},
        {"lightning, its row but the stone, and the shot",
         "G G G G G G G | B = . Yk # B",
         "1,2",
         {1, 1},
         "ooooooo xxxxox"},
        {"lightning that a blast sets off, what is left of its row",
         "G G = * . . G",
         "0,4",
         {0, 2},
         "xxoo..x"},
        {"a bought bomb, two rings but the stone", "G B #w B B B G", "bomb 1,2", {1, 2}, "oxoxxoo", {{0, 2}}},
        {"a nuke, the groups beside it", "G R R B B B G", "nuke 1,2", {1, 2}, "oxxxxxo"},
        {"a line, the row nearest the aim",
         "G G G G G G G | B B # B B B",
         "line 2,4 aim 2,3+1,3",
         {2, 4},
         "ooooooo xxoxxx"},
        {"a flash, what is left of its row", "G G G G G G G | B # R R= . Y", "1,4", {1, 3}, "ooooooo xooo.x"},
        {"a flash, its row but the stone that it peels",
         "G G G G G G G | B #w R R= . Y",
         "1,4",
         {1, 3},
         "ooooooo xooo.x",
         {{1, 1}}},
        {"a rocket, its launch line",
         "#w G G G G G G | B B B B B B | . . B B B . .",
         "rocket 4,3 along 2,3+1,2+1,3+0,3",
         {4, 3},
         "oooxooo ooxxoo ..oxo..",
         {{0, 0}}},
    };
    for (const Aims& aims : cases) {
        SCOPED_TRACE(aims.name);
        const TurnModel before = ModelOf(Replace(aims.board, "|", "\n"));
        const auto [model, events] = Play({aims.name, aims.board, aims.moves, ""});
        std::vector<Cell> aimed, peeled;
        int times = 0;
        for (size_t i = 0; i < events.size(); ++i) {
            const TurnEvent& event = events[i];
            if (event.what == What::Aimed && event.cell == aims.booster) {
                if (i == 0 || events[i - 1].what != What::Aimed || events[i - 1].cell != aims.booster)
                    ++times;
                aimed.push_back(event.to);
            }
            if (event.what == What::Peeled && event.to == aims.booster) peeled.push_back(event.cell);
        }
        std::string picture;
        for (int row = 0; row < before.Ground(); ++row) {
            if (row > 0) picture += ' ';
            for (int column = 0; column < before.RowWidth(row); ++column) {
                const Cell cell{row, column};
                picture += std::ranges::count(aimed, cell) > 0 ? 'x' : before.Has(cell) ? 'o' : '.';
            }
        }
        EXPECT_EQ(picture, aims.aimed);
        EXPECT_EQ(times, 1);
        EXPECT_THAT(peeled, UnorderedElementsAreArray(aims.peeled));
    }
}

TEST(TurnModelTest, ASparkNamesTheGroupOfWhatItStrikesAndTheIceThatTheGroupMelts) {
    int greens = 0;
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        Random::SeedAll(seed);
        const auto [model, events] = Play({"spark", "# R R* . G G Yi", "0,3", ""});
        const auto flew = std::ranges::find_if(events, [](const TurnEvent& event) {
            return event.what == What::Flew && event.cover == CoverType::Spark;
        });
        ASSERT_NE(flew, events.end());
        std::vector<Cell> aimed, melting;
        for (const TurnEvent& event : events) {
            if (event.what == What::Aimed && event.cell == flew->to) aimed.push_back(event.to);
            if (event.what == What::Changed && event.cover == CoverType::Ice && event.to == flew->to)
                melting.push_back(event.cell);
        }
        // The ice is a bubble that it may strike too, and then its group is that bubble alone.
        if (flew->to == Cell{0, 6}) {
            EXPECT_THAT(aimed, ElementsAre(Cell{0, 6}));
            continue;
        }
        EXPECT_THAT(aimed, UnorderedElementsAre(Cell{0, 4}, Cell{0, 5}));
        EXPECT_THAT(melting, ElementsAre(Cell{0, 6}));
        ++greens;
    }
    EXPECT_GT(greens, 0);
}

TEST(TurnModelTest, ABoughtShotWithOneShotLeftPopsTheBubbleThatTheLauncherCannotKeep) {
    // The bomb stood in for no bubble: the launcher held two, and keeps one. With none left, it keeps none
    // to pop.
    for (const auto& [shots, score] : {std::pair{2, 10}, std::pair{3, 0}, std::pair{1, 0}}) {
        TurnModel model = ModelOf(fmt::format("shots {}\nG . . . . . G", shots));
        model.Resolve({.landing = {0, 3}, .bought = Bought::Bomb});
        EXPECT_EQ(model.Tallies().score, score) << shots;
    }
}

TEST(TurnModelTest, AFireballPoppedInASequenceSendsItsCopiesBeforeAnythingFalls) {
    // The bomb pops the fireball and the bubble that holds the rest up: the fireball sends its three copies
    // at the rest as it hangs, and each copy pops for its points though its target has fallen.
    TurnModel model = ModelOf("F . . . . . .\nG . . . . .\nG . . . . . .\nG G G G . .");
    model.Resolve({.landing = {0, 2}, .bought = Bought::Bomb});
    EXPECT_EQ(BoardText(model), "");
    EXPECT_EQ(model.Tallies().score, 10 + 10 + 3 * 10 + 5 * 20);
}

TEST(TurnModelTest, AFireballThatAFlashsRowPopsAfterTheScrollLandsItsCopies) {
    // The flash goes after the scroll and clears its row, the fireball with it: the fireball's three copies
    // strike three of the row above, which hangs on by the rest.
    for (uint64_t seed : {1, 2, 3}) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf("colors R G\ngoal color P 1\nG G G G G G G\nB R R= . Y F");
        const std::vector<TurnEvent> events =
            model.Resolve({.landing = {1, 3}, .color = ColorBubbleType::Red});
        const std::string board = BoardText(model);
        EXPECT_EQ(std::ranges::count(board, 'G'), 4) << board;
        EXPECT_EQ(std::ranges::count_if(events,
                                        [](const TurnEvent& event) {
                                            return event.what == What::Popped && event.cell.row == 0;
                                        }),
                  3);
        EXPECT_EQ(model.Tallies().score, 3 * 10 + 3 * 10 + 3 * 10 + 3 * 10);
    }
}

TEST(TurnModelTest, AFireballsCopiesPassOverPaint) {
    // The green bubble is the one target that is not paint, whether the fireball flies after the scroll
    // (touched by the shot) or sends its copies at once (popped by a bomb): the paints all stay.
    struct Case {
        const char* map;
        TurnShot shot;
        Cell fireBall;
        Cell green;
    };
    const Case cases[] = {
        {"goal color P 1\n% % % F . G", {.landing = {0, 4}, .color = ColorBubbleType::Red}, {0, 3}, {0, 5}},
        {"goal color P 1\nF . . . . % % G", {.landing = {0, 2}, .bought = Bought::Bomb}, {0, 0}, {0, 7}},
    };
    for (const Case& test : cases) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            Random::SeedAll(seed);
            TurnModel model = ModelOf(test.map);
            const std::vector<TurnEvent> events = model.Resolve(test.shot);
            int copies = 0;
            for (const TurnEvent& event : events) {
                if (event.what != What::Flew || event.cell != test.fireBall || event.to == kNoCell) continue;
                ++copies;
                EXPECT_EQ(event.to, test.green) << test.map << ", seed " << seed;
            }
            EXPECT_EQ(copies, 1) << test.map << ", seed " << seed;
            const std::string board = BoardText(model);
            EXPECT_EQ(std::ranges::count(board, '%'), std::ranges::count(std::string_view(test.map), '%'))
                << test.map << ", seed " << seed << ": " << board;
        }
    }
}

TEST(TurnModelTest, AFireballThatAFireballStrikesAfterTheScrollLandsItsCopiesToo) {
    // The first fireball flies after the scroll and strikes three of the five; where the other fireball is
    // among them, each of the copies that it sends takes its target too.
    int copies = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf("G G F . B F G");
        const std::vector<TurnEvent> events =
            model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
        for (const TurnEvent& event : events) {
            if (event.what != TurnEvent::What::Flew || event.cell != Cell{0, 5}) continue;
            ++copies;
            EXPECT_FALSE(model.Has(event.to)) << seed << ": " << event.to.column;
        }
    }
    EXPECT_GT(copies, 0);
}

TEST(TurnModelTest, ABatPerchesBesideNothingThatFallsWithIt) {
    // The bat falls first of its island: the two blues under it are still in their cells, but they fall in
    // the same pass, so the only perches left are the empty cells of the top row.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf("colors R G\ngoal color P 1\nR R . . . . G\nYb B . . . .\nB B . . . . .");
        const std::vector<TurnEvent> events =
            model.Resolve({.landing = {0, 2}, .color = ColorBubbleType::Red});
        const auto flew = std::ranges::find(events, What::Flew, &TurnEvent::what);
        ASSERT_NE(flew, events.end()) << seed;
        EXPECT_EQ(flew->to.row, 0) << seed << ": " << flew->to.column;
        EXPECT_TRUE(model.Has(flew->to)) << seed;
    }
}

TEST(TurnModelTest, AnIslandFallsInTheOrderOfItsSearchSoThatABatFindsTheCellsThatItsIslandLeft) {
    // The island is gathered from a stack: the blue under the reds first, then the column below the
    // second blue, and the bat last, when the ground has risen to the top row and its empty cells are
    // there to take. Were the bat to go second, the ground would be the bottom row, with nothing steady
    // near it, and the bat would have nowhere to go.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf(
            "colors R G\nshow 3\ngoal color P 1\nG R R . . . G\n. B . . . .\n. Bb B . . . .\n"
            ". . B . . .\n. . . B . . .\n. . . B . .\n. . . B . . .");
        const std::vector<TurnEvent> events =
            model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
        std::vector<Cell> fell;
        for (const TurnEvent& event : events) {
            if (event.what == What::Fell) fell.push_back(event.cell);
        }
        EXPECT_THAT(fell, ElementsAre(Cell{1, 1}, Cell{2, 2}, Cell{3, 2}, Cell{4, 3}, Cell{5, 3}, Cell{6, 3}))
            << seed;
        const auto flew = std::ranges::find(events, What::Flew, &TurnEvent::what);
        ASSERT_NE(flew, events.end()) << seed;
        EXPECT_EQ(flew->cell, (Cell{2, 1}));
        EXPECT_TRUE(model.Has(flew->to)) << seed << ": " << BoardText(model);
    }
}

TEST(TurnModelTest, ABatWithNowhereToGoSaysSoBeforeItsBubbleIsDestroyed) {
    // It falls first of its island, whose column still fills the rows near the ground: its flight to no cell
    // comes first, and then its two colours lose a half as a hit takes it, the one that the shot did not
    // match.
    TurnModel model = ModelOf(
        "colors R G\nshow 3\ngoal color P 1\nG R R . . . G\n. GYb . . . .\n. B . . . . .\n. B . . . .\n"
        ". B . . . . .\n. B . . . .");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
    const auto flew = std::ranges::find(events, What::Flew, &TurnEvent::what);
    ASSERT_NE(flew, events.end());
    EXPECT_EQ(flew->cell, (Cell{1, 1}));
    EXPECT_EQ(flew->to, kNoCell);
    EXPECT_TRUE(flew->isChance);
    const auto changed = std::find_if(flew, events.end(), [](const TurnEvent& event) {
        return event.what == What::Changed && event.cell == Cell{1, 1};
    });
    ASSERT_NE(changed, events.end());
    EXPECT_EQ(changed->color, ColorBubbleType::Green);
}

TEST(TurnModelTest, ARocketsListPopsInRingsAroundWhereItLandedThoughItFliesOn) {
    // Its list is ordered while it is still in its cell: the blue beside it pops before the one across the
    // row, which comes first in the list.
    TurnModel model = ModelOf("colors R G\ngoal color P 1\nG G G G G G G\nB . . . . B\n. . . . . . .");
    const std::vector<TurnEvent> events =
        model.Resolve({.landing = {2, 5}, .bought = Bought::FireBall, .line = {{1, 0}, {1, 5}}});
    std::vector<std::pair<Cell, int>> popped;
    for (const TurnEvent& event : events) {
        if (event.what == What::Popped) popped.emplace_back(event.cell, event.ring);
    }
    EXPECT_THAT(popped, ElementsAre(Pair(Cell{1, 5}, 1), Pair(Cell{1, 0}, 5)));
}

TEST(TurnModelTest, AShotThatFliesOffTheBoardPassesTheTurnWithoutAComboWindow) {
    // Nothing attaches, so the turn's count of scores goes on from the last turn's: a combo that waits for a
    // window keeps, one that the launcher judges at once on a turn that hit nothing ends, and a bought
    // booster with one shot left after it still pops the launcher's spare bubble, at the combo as it stands.
    struct Case {
        const char* name;
        int matchCount, popCount, shotsLeft;
        int combo, score, matchCountAfter;
    };
    const Case cases[] = {
        {"a combo that waits keeps", 2, 0, 5, 3, 100, 2},
        {"a combo judged at once on nothing ends", 1, 0, 5, 0, 100, 1},
        {"a combo judged at once on hits keeps", 1, 4, 5, 3, 100, 1},
        {"the last but one pops the spare bubble", 2, 0, 2, 3, 130, 3},
    };
    for (const Case& c : cases) {
        Random::SeedAll(1);
        TurnModel model = ModelOf("colors R G\ngoal color P 1\nG G . . . . G");
        TurnTallies& tallies = model.Tallies();
        tallies.turnMatchCount = c.matchCount;
        tallies.popCount = c.popCount;
        tallies.scoreCombo = tallies.fireballCombo = 3;
        tallies.score = 100;
        tallies.shotsLeft = c.shotsLeft;
        model.Resolve({.bought = Bought::FireBall});
        EXPECT_EQ(BoardText(model), "G G . . . . G") << c.name;
        EXPECT_EQ(model.Tallies().scoreCombo, c.combo) << c.name;
        EXPECT_EQ(model.Tallies().score, c.score) << c.name;
        EXPECT_EQ(model.Tallies().turnMatchCount, c.matchCountAfter) << c.name;
        EXPECT_EQ(model.Tallies().shotsLeft, c.shotsLeft - 1) << c.name;
    }
}

TEST(TurnModelTest, TheFreeFireballOfAFullGaugeStartsTheFireballComboAgainWhereverItGoes) {
    // Only the fireball combo starts again, and only for the free one: the score's combo goes on. An undo
    // gives the free one's combo back as it left it, since the gauge that the combo filled stays spent.
    struct Case {
        const char* name;
        bool spendsGauge;
        Cell landing;
        int fireballBehind;
    };
    const Case cases[] = {
        {"a free one that flies off the board", true, kNoCell, 3},
        {"a free one that lands", true, {0, 2}, 3},
        {"a bought one that flies off the board", false, kNoCell, 0},
        {"a bought one that lands", false, {0, 2}, 0},
    };
    for (const Case& c : cases) {
        Random::SeedAll(1);
        TurnModel model = ModelOf("colors R G\ngoal color P 1\nG G . . . . G");
        TurnTallies& tallies = model.Tallies();
        tallies.turnMatchCount = 2;
        tallies.popCount = 1;
        tallies.scoreCombo = tallies.fireballCombo = 3;
        TurnShot shot{.landing = c.landing, .bought = Bought::FireBall, .spendsGauge = c.spendsGauge};
        if (c.landing != kNoCell) {
            shot.touched = {0, 1};
            shot.line = {{0, 0}, {0, 1}};
        }
        const TurnModel before = model;
        model.Resolve(shot);
        EXPECT_GT(model.Tallies().scoreCombo, 0) << c.name;
        EXPECT_EQ(model.Tallies().fireballCombo, model.Tallies().scoreCombo - c.fireballBehind) << c.name;
        const TurnTallies undone = model.Undone(before).Tallies();
        EXPECT_EQ(undone.scoreCombo, 3) << c.name;
        EXPECT_EQ(undone.fireballCombo, c.spendsGauge ? 0 : 3) << c.name;
    }
}

TEST(TurnModelTest, ASlimeAddsNothingToABoardThatTheTurnHasClearedBeforeItsTurnCame) {
    // The counter, laid first, turns to stone as the turn passes, and the board holds no colour bubble when
    // the slime's turn comes.
    Random::SeedAll(1);
    TurnModel model = ModelOf("colors R G\ngoal clear\nB1 R R . . { .");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
    EXPECT_TRUE(model.IsWon());
    EXPECT_THAT(events, Not(Contains(Field(&TurnEvent::what, What::Spawned))));
}

TEST(TurnModelTest, ATouchedFireballSetsOffTheMineBesideItAsItGoesAfterTheScroll) {
    // The mine has only stones and the fireball beside it: whichever three the copies strike, the fireball's
    // own going sets it off.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf("colors R G\ngoal color P 1\n# M F . G G G\n# # . G G G");
        model.Resolve({.landing = {1, 2}, .color = ColorBubbleType::Red});
        EXPECT_FALSE(model.Has({0, 1})) << seed << ": " << BoardText(model);
        EXPECT_EQ(model.Tallies().BlockersGone(BlockerBubbleType::MineBubble), 1) << seed;
    }
}

TEST(TurnModelTest, AVoidThatAPopFillsMarksTheIceBesideItToMeltThoughItsNewBubbleGoesToo) {
    // The fireball's copies strike three of the four: where the red goes before the void, the void takes its
    // colour and its group is sought at once, which marks the ice beside it, whether or not a copy then pops
    // the new bubble.
    int filled = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf("colors R G\ngoal color P 1\n# Bi V R F . Y");
        const std::vector<TurnEvent> events =
            model.Resolve({.landing = {0, 5}, .color = ColorBubbleType::Red});
        const auto isFill = [](const TurnEvent& event) {
            return event.what == What::Changed && event.cell == Cell{0, 2} &&
                   event.color == ColorBubbleType::Red;
        };
        if (!model.Has({0, 1}) || std::ranges::none_of(events, isFill)) continue;
        ++filled;
        EXPECT_EQ(model.At({0, 1}).cover, CoverType::None) << seed << ": " << BoardText(model);
    }
    EXPECT_GT(filled, 0);
}

TEST(TurnModelTest, VoidsChainOnlyWhenAFilledVoidHasAGroupAsItIsFilled) {
    // The void takes the green of the group, alone among the reds; the mine that the group sets off then
    // recolours it and the red beside it, and where both come out red, beside the third red, the voids do
    // not chain for that: the three reds stay.
    int reddened = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf("colors R G\ngoal color P 1\nG R R V G G .\n. . . M . .");
        model.Resolve({.landing = {1, 5}, .color = ColorBubbleType::Green});
        ASSERT_TRUE(model.Has({0, 3})) << seed << ": " << BoardText(model);
        reddened += BoardText(model) == "G R R R . . .";
    }
    EXPECT_GT(reddened, 0);
}

TEST(TurnModelTest, AVoidChainRestsThePauseAfterItsHitsBeforeTheTurnGoesOn) {
    // The filled void's group pops as a chain: the turn rests a pause after its last hit, and the scroll
    // comes after that. A void that takes a colour without a group to chain rests for nothing.
    for (const auto& [map, chains] : {std::pair{"G R R V R R G", 1}, std::pair{"G R R V . . G", 0}}) {
        TurnModel model = ModelOf(std::string("colors R G\ngoal color P 1\n") + map);
        const std::vector<TurnEvent> events =
            model.Resolve({.landing = {1, 1}, .color = ColorBubbleType::Red});
        const auto rested = std::ranges::find(events, What::VoidsChained, &TurnEvent::what);
        ASSERT_EQ(std::ranges::count(events, What::VoidsChained, &TurnEvent::what), chains) << map;
        if (chains == 0) continue;
        float lastHit = 0;
        for (auto event = events.begin(); event != rested; ++event) {
            if (event->sequence > 0) lastHit = std::max(lastHit, event->at);
        }
        const float pause =
            static_cast<float>(TurnPace::Frames(TurnPace::kPauseAfterVoidChain)) * Clock::kStep;
        EXPECT_GE(rested->at, lastHit + pause - 1e-4f) << map;
        const auto scrolled = std::ranges::find(events, What::Scrolled, &TurnEvent::what);
        ASSERT_NE(scrolled, events.end());
        EXPECT_LT(rested, scrolled);
        EXPECT_LE(rested->at, scrolled->at);
    }
}

TEST(TurnModelTest, AVoidThatIsAlreadyPoppingTakesNoColourFromABubbleBesideIt) {
    // The void is among what the last sequence set off: the shot's group takes a roped void along, and a
    // touched bomb aims at the void beside the shot. It pops as a void, and no red is counted for it.
    const struct {
        const char* name;
        const char* map;
        Cell landing;
        int reds;
    } kCases[] = {
        {"a roped void beside the shot's group", "G R R . Vr . G", {0, 3}, 3},
        {"a void in the ring of the bomb that the shot touched", "G R V * R . G", {1, 2}, 2},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        TurnModel model = ModelOf(std::string("colors R G\ngoal color P 1\n") + test.map);
        const std::vector<TurnEvent> events =
            model.Resolve({.landing = test.landing, .color = ColorBubbleType::Red});
        const auto isFill = [](const TurnEvent& event) {
            return event.what == What::Changed && event.color == ColorBubbleType::Red;
        };
        EXPECT_THAT(events, Not(Contains(Truly(isFill))));
        EXPECT_EQ(model.Tallies().ColorsGone(ColorBubbleType::Red), test.reds);
        EXPECT_EQ(model.Tallies().BlockersGone(BlockerBubbleType::VoidBubble), 1);
    }
}

TEST(TurnModelTest, AShieldThatHasBrokenLeavesItsBubbleBareOnceItsClipHasEnded) {
    // The shot touches the shield and the lightning beside it breaks it; the second lightning's row comes
    // after the shield's clip has ended, and pops the bubble that it leaves bare.
    TurnModel model = ModelOf(
        "colors R G\ngoal color P 1\n. . B S P P = . S G = \n. S B Pd . = B = S .\n"
        ". . P = . P = Pd . P B");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {3, 6}, .color = ColorBubbleType::Pink});
    EXPECT_FALSE(model.Has({2, 7})) << BoardText(model);
    EXPECT_THAT(events,
                Contains(AllOf(Field(&TurnEvent::what, What::Popped), Field(&TurnEvent::cell, Cell{2, 7}))));
}

TEST(TurnModelTest, AShieldThatBreaksInAShortTurnStillCoversItsBubbleAsTheTurnPasses) {
    // The shot breaks the shield and pops nothing, so the turn passes while the shield's clip still plays:
    // the beetle can only lay its leaf on the shot.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf("colors R G\ngoal color P 1\nGd Be . . . . G");
        model.At({0, 0}).coverState = 1;
        model.Resolve({.landing = {1, 0}, .color = ColorBubbleType::Red});
        EXPECT_EQ(model.At({0, 0}).cover, CoverType::None) << seed;
        EXPECT_EQ(model.At({1, 0}).cover, CoverType::Beetle) << seed << ": " << BoardText(model);
    }
}

TEST(TurnModelTest, AMirrorUnderShutMetalLendsTheGroupNothing) {
    // The two reds are joined only through the mirror: shut, it keeps them apart; open, they pop with it.
    struct Case {
        const char* map;
        bool pops;
    };
    for (const Case& c : {Case{"G R Im R . . G", false}, Case{"G R IM R . . G", true}}) {
        TurnModel model = ModelOf(std::string("colors R G\ngoal color P 1\n") + c.map);
        model.Resolve({.landing = {1, 0}, .color = ColorBubbleType::Red});
        EXPECT_EQ(model.Has({0, 3}), !c.pops) << c.map << ": " << BoardText(model);
        EXPECT_EQ(model.Has({0, 2}), !c.pops) << c.map;
    }
}

TEST(TurnModelTest, WhatFliesAfterTheScrollPassesOverWhatTheTurnsLastSequencePopped) {
    // The shot's group only peels the two webs, and the shot, spent on the sparks or the fireball, drops by
    // itself: the group is still what last popped, so what flies from the booster flies at the pinks alone.
    for (const char* booster : {"&", "F"}) {
        int flights = 0;
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            Random::SeedAll(seed);
            TurnModel model =
                ModelOf(fmt::format("colors R G\ngoal color S 1\nP Gw {} . . . P\nGw . . . . .", booster));
            for (const TurnEvent& event :
                 model.Resolve({.landing = {1, 1}, .color = ColorBubbleType::Green})) {
                if (event.what != What::Flew || event.cell != Cell{0, 2}) continue;
                ++flights;
                EXPECT_THAT(event.to, AnyOf(Cell{0, 0}, Cell{0, 6})) << booster << " " << seed;
            }
        }
        EXPECT_GT(flights, 0) << booster;
    }
}

TEST(TurnModelTest, ASparkThatGoesAsTheOneBeforeStrikesTakesItsTargetFromTheBoardAsItIsThen) {
    // The first spark can only strike the greens, and their group fills the void beside them as it pops; the
    // second leaves as the first strikes, when the void is still a void and the greens are popping, so it
    // has nothing to fly to.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf("colors R G\ngoal color P 1\n# . . . R* R* . G G V #");
        std::vector<Cell> struck;
        for (const TurnEvent& event : model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red})) {
            if (event.what == What::Flew && event.cover == CoverType::Spark) struck.push_back(event.to);
        }
        ASSERT_EQ(struck.size(), 1u) << seed << " " << PrintToString(struck);
        EXPECT_THAT(struck[0], AnyOf(Cell{0, 7}, Cell{0, 8})) << seed;
        EXPECT_EQ(model.At({0, 9}).color, ColorBubbleType::Green) << seed;
    }
}

TEST(TurnModelTest, AVoidThatAFireballsCopyFillsChainsWhileTheCopiesOfAFireballThatItStruckStillFly) {
    // The first fireball's copies strike three of the blues and the other fireball. Where they strike the
    // blue before the void, the last blue and the fireball, the void takes the blue with the two beyond it
    // as its group, and the chain pops them after the pause that follows the hits, before the copies of the
    // other fireball land. The first fireball is touched and goes after the scroll, or pops in the sequence
    // of the bomb that the shot touches.
    for (const auto& [map, landing] :
         {std::pair{"# # . F B V B B B F #", Cell{0, 2}}, std::pair{"# . * F B V B B B F #", Cell{0, 1}}}) {
        int chainsWhileFlying = 0;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            Random::SeedAll(seed);
            TurnModel model = ModelOf(std::string("colors R G\ngoal color P 1\n") + map);
            const std::vector<TurnEvent> events =
                model.Resolve({.landing = landing, .color = ColorBubbleType::Red});
            const auto at = [&events](What what, Cell cell) {
                const auto found = std::ranges::find_if(
                    events, [&](const TurnEvent& event) { return event.what == what && event.cell == cell; });
                return found == events.end() ? std::optional<float>() : std::optional(found->at);
            };
            const auto filled = at(What::Changed, {0, 5});
            const auto secondCopies = at(What::Flew, {0, 9});
            if (!filled || !secondCopies || !at(What::Popped, {0, 5})) continue;
            const bool isGroupLeft = std::ranges::none_of(events, [&](const TurnEvent& event) {
                return event.what == What::Popped && event.at <= *filled &&
                       (event.cell == Cell{0, 6} || event.cell == Cell{0, 7});
            });
            if (!isGroupLeft) continue;
            EXPECT_LT(*at(What::Popped, {0, 5}), *secondCopies + TurnPace::kFlightSeconds)
                << map << " " << seed;
            ++chainsWhileFlying;
        }
        EXPECT_GT(chainsWhileFlying, 0) << map;
    }
}

TEST(TurnModelTest, ATouchedPaintGoesWithTheShotAtOnceThoughShutMetalCoversIt) {
    // Shut metal holds a booster through a blast, but the paint destroys itself and the shot as it goes off.
    TurnModel model = ModelOf("colors R G\ngoal color P 1\nG %m . . . . G");
    model.Resolve({.landing = {0, 2}, .color = ColorBubbleType::Red});
    EXPECT_FALSE(model.Has({0, 1})) << BoardText(model);
    EXPECT_FALSE(model.Has({0, 2})) << BoardText(model);
}

TEST(TurnModelTest, AColourBombTakesTheColourThatAPaintGaveTheShotBeforeTakingIt) {
    // Both boosters beside the shot go off; the paint first paints the shot and takes it with itself, and
    // the colour bomb then pops every bubble of the colour that the shot had when it went.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf("colors R G\ngoal color S 1\nP % . @ G P G");
        const std::vector<TurnEvent> events =
            model.Resolve({.landing = {0, 2}, .color = ColorBubbleType::Red});
        const auto painted = std::ranges::find_if(events, [](const TurnEvent& event) {
            return event.what == What::Changed && event.cell == Cell{0, 2};
        });
        ASSERT_NE(painted, events.end()) << seed;
        for (const Cell cell : model.Everything())
            EXPECT_NE(model.At(cell).color, painted->color) << seed << ": " << BoardText(model);
    }
}

TEST(TurnModelTest, ANukeTakesATwoColourNeighboursGroupByTheHalfThatItNotesForTheScene) {
    // The red and blue bubble beside the nuke takes the reds with it, or none: the half is drawn once, and
    // noted, so that the scene takes the same group.
    std::set<ColorBubbleType> halves;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf("colors R G\ngoal color P 1\nR R RB . B B G");
        const std::vector<TurnEvent> events = model.Resolve({.landing = {1, 2}, .bought = Bought::NukeBomb});
        const auto drawn = std::ranges::find_if(events, [](const TurnEvent& event) {
            return event.what == What::Changed && event.isChance && event.cell == Cell{0, 2};
        });
        ASSERT_NE(drawn, events.end()) << seed;
        halves.insert(drawn->matched);
        // The reds go with it by red only; the bubble itself, hit by no colour, keeps a half of its own.
        const std::string board = BoardText(model);
        EXPECT_EQ(board.starts_with(". . "), drawn->matched == ColorBubbleType::Red) << board;
        EXPECT_THAT(board, EndsWith(". B B G"));
    }
    EXPECT_THAT(halves, UnorderedElementsAre(ColorBubbleType::Red, ColorBubbleType::Blue));
}

TEST(TurnModelTest, ABoughtBoosterGoesWithItsListBeforeWhatATouchedBoosterTookFromUnderItFalls) {
    // The arrow that the nuke touches clears the row that the nuke hangs from: the nuke still goes with its
    // own list, and does not fall for points.
    TurnModel model = ModelOf("> G G . . . G");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {1, 0}, .bought = Bought::NukeBomb});
    EXPECT_EQ(BoardText(model), "");
    EXPECT_THAT(events, Contains(AllOf(Field(&TurnEvent::what, TurnEvent::What::Popped),
                                       Field(&TurnEvent::cell, Cell{1, 0}))));
    EXPECT_THAT(events, Not(Contains(Field(&TurnEvent::what, TurnEvent::What::Fell))));
}

TEST(TurnModelTest, WhatABoughtBoosterTouchesPopsBeforeItsOwnList) {
    // The arrow that the bomb touches is set off first, and its row pops first, in the frame that both lists
    // share: the slime bomb in it slimes the blues below before the bomb's own rings take them.
    TurnModel model = ModelOf("colors R G\ngoal color P 1\nG G > Z G G G\nB B . B B .");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {1, 2}, .bought = Bought::Bomb});
    const auto popped = [&events](Cell cell) {
        return std::ranges::find_if(events, [cell](const TurnEvent& event) {
            return event.what == What::Popped && event.cell == cell;
        });
    };
    ASSERT_NE(popped({0, 3}), events.end());
    ASSERT_NE(popped({1, 3}), events.end());
    EXPECT_LT(popped({0, 3}), popped({1, 3}));
    EXPECT_EQ(popped({0, 3})->amount, 1);
    EXPECT_EQ(popped({1, 3})->amount, 2);
    EXPECT_EQ(popped({1, 3})->cover, CoverType::Slime);
}

TEST(TurnModelTest, ATwoColourShotBesideAHoleIsDecidedOnce) {
    // Beside a red pair, a red-yellow shot is swallowed as yellow, or pops the pair as red and keeps its
    // yellow half: it never stays whole.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf("G R R . O . G");
        model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::RedYellow});
        EXPECT_THAT(BoardText(model), AnyOf("G . . Y O . G", "G R R . O . G")) << seed;
    }
}

TEST(TurnModelTest, AWinningShotScoresEveryPopAndFallBeforeTheVerdict) {
    TurnModel model = ModelOf("shots 1\nstars 100 200 260\nR R R R R . R R R R R\n Y Y Y Y . . Y Y Y Y");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 5}, .color = ColorBubbleType::Red});

    // Eleven reds pop at 10, and eight yellows fall at twice that.
    EXPECT_EQ(model.Tallies().score, 11 * 10 + 8 * 20);
    ASSERT_TRUE(model.IsWon());
    const auto won = std::ranges::find(events, What::Won, &TurnEvent::what);
    ASSERT_NE(won, events.end());
    EXPECT_EQ(won->amount, 270);
    EXPECT_EQ(std::find_if(won, events.end(), [](const TurnEvent& e) { return e.what == What::Scored; }),
              events.end());
    EXPECT_EQ(model.Stars(), 3);
}

TEST(TurnModelTest, TheComboRisesWithEachScoringTurnAndEndsWithAMiss) {
    TurnModel model = ModelOf("shots 9\nR R . G G . B B . Y Y");
    const int pop = 10;
    std::vector<int> scores;
    const auto shoot = [&](Cell cell, ColorBubbleType color) {
        const int before = model.Tallies().score;
        model.Resolve({.landing = cell, .color = color});
        scores.push_back(model.Tallies().score - before);
    };
    shoot({0, 2}, ColorBubbleType::Red);
    shoot({0, 5}, ColorBubbleType::Green);
    shoot({1, 9}, ColorBubbleType::Sky);
    shoot({1, 8}, ColorBubbleType::Pink);
    shoot({0, 8}, ColorBubbleType::Blue);
    EXPECT_THAT(scores, ElementsAre(3 * pop, 3 * 2 * pop, 0, 0, 3 * pop));
}

TEST(TurnModelTest, EveryBubbleThatGoesIsScoredAsItGoes) {
    const RedShot kCases[] = {
        // The plus, and the shot that set it off at once: neither falls.
        {"a shot that sets off a booster goes with it", "G . + . . . G\n . . . . . .", {1, 2}, 10 + 10},
        {"a minus that takes the last shot pops the loaded bubble", "shots 2\nG . - . . . G", {0, 3}, 3 * 10},
        {"a minus that leaves one shot pops none", "shots 3\nG . - . . . G", {0, 3}, 2 * 10},
        {"a minus with shots to spare pops none", "shots 5\nG . - . . . G", {0, 3}, 2 * 10},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        TurnModel model = ModelOf(test.map);
        model.Resolve({.landing = test.landing, .color = ColorBubbleType::Red});
        EXPECT_EQ(model.Tallies().score, test.count);
        EXPECT_GE(model.Tallies().shotsLeft, 0);
    }
}

TEST(TurnModelTest, WhatTheShotTouchesActsBeforeAnythingPopsOrFalls) {
    const RedShot kCases[] = {
        // Both jars break at the touch, and take the shot along unscored; the rope's own blast finds its jar
        // gone, and nothing is left to fall.
        {"a roped jar holds up the shot", "G . Jr . . . G\n . . J . . .", {1, 1}, 2 * 10},
        // The jar breaks, and the shot with it, before its group pops: the jar does not fall with it.
        {"a group holds up a jar", "R R . . . . G\n . J . . . .", {0, 2}, 3 * 10},
        // The potion beside the shot goes off as the group does, and pops side by side with it: it does not
        // fall for the group that holds it up.
        {"a group holds up a potion", "R R . . . . G\n . ! . . . .", {0, 2}, 4 * 10},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        TurnModel model = ModelOf(std::string("goal color P 1\n") + test.map);
        const std::vector<TurnEvent> events =
            model.Resolve({.landing = test.landing, .color = ColorBubbleType::Red});
        EXPECT_EQ(model.Tallies().score, test.count);
        EXPECT_EQ(model.Tallies().fallCount, 0);
        EXPECT_THAT(events, Not(Contains(Field(&TurnEvent::what, What::Fell))));
    }
}

TEST(TurnModelTest, WhatTheShotBreaksByItsTouchNamesTheShotInItsPop) {
    // The scene breaks those together, with their sound, as their pops come due; what a blast pops names
    // no shot.
    struct Case {
        const char* name;
        const char* map;
        Cell landing, broken;
        Cell shot;
    };
    const Case kCases[] = {
        {"a jar", "G . J . . . G", {0, 3}, {0, 2}, {0, 3}},
        {"a slime", "G . { . . . G", {0, 3}, {0, 2}, {0, 3}},
        {"a slime bomb", "B . Z G G . B", {0, 1}, {0, 2}, {0, 1}},
        {"a shut mummy", "G . u . . . G", {0, 3}, {0, 2}, {0, 3}},
        {"a jar that a bomb's blast pops", "G J * . . . G", {0, 3}, {0, 1}, kNoCell},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        TurnModel model = ModelOf(std::string("goal color P 1\n") + test.map);
        const std::vector<TurnEvent> events =
            model.Resolve({.landing = test.landing, .color = ColorBubbleType::Red});
        EXPECT_THAT(events,
                    Contains(AllOf(Field(&TurnEvent::what, What::Popped),
                                   Field(&TurnEvent::cell, test.broken), Field(&TurnEvent::to, test.shot))));
    }
}

TEST(TurnModelTest, AColourBombTakesTheShotsColourThatTheCameraShowsOnly) {
    // Three rows are shown: the red above them stays.
    TurnModel model =
        ModelOf("show 3\ngoal color P 1\nR G G G G G G\n G G G G G G\nG G G G G G G\n G . @ . R .");
    model.Resolve({.landing = {3, 3}, .color = ColorBubbleType::Red});
    EXPECT_EQ(BoardText(model), "R G G G G G G | G G G G G G | G G G G G G G | G . . . . .");
    EXPECT_EQ(model.Tallies().ColorsGone(ColorBubbleType::Red), 2);

    // A camera that shows more takes more.
    TurnModel seen =
        ModelOf("show 3\ngoal color P 1\nR G G G G G G\n G G G G G G\nG G G G G G G\n G . @ . R .");
    seen.firstSeenRow = 0;
    seen.Resolve({.landing = {3, 3}, .color = ColorBubbleType::Red});
    EXPECT_EQ(seen.Tallies().ColorsGone(ColorBubbleType::Red), 3);
}

TEST(TurnModelTest, WhatActsOnceATurnActsWhereverTheTurnHasPutIt) {
    const struct {
        const char* name;
        const char* map;
        const char* result;
    } kCases[] = {
        {"a plus that a slime pushes on still flips", "} + . . . . G", "} ? - . . R G"},
        {"a switching hole that a spider spins on still turns", "Gp q . . . . G", "Gw Qp . . . R G"},
        // The second spider was laid first, and goes first: it takes the red, and the first spider, with
        // nowhere left to spin, moves over to the web that it left.
        {"spiders spin in the order in which they were laid", "Gp Bp . . . . G\nR . . . . .",
         "Gw Bp . . . R G | Rp . . . . ."},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        TurnModel model = ModelOf(std::string("colors R G\ngoal random 1 P 1\n") + test.map);
        model.At({0, 1}).coverOrder = 0;
        model.At({0, 0}).coverOrder = 1;
        model.Resolve({.landing = {0, 5}, .color = ColorBubbleType::Red});
        EXPECT_THAT(Outcomes(test.result), Contains(BoardText(model)));
    }
}

TEST(TurnModelTest, AnArrowTurnsAPauseAfterTheRestHasActedThoughItWasLaidFirst) {
    TurnModel model = ModelOf("colors R G\ngoal color P 1\n> B~ . . . . G");
    model.At({0, 0}).order = 0;
    model.At({0, 1}).coverOrder = 1;
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 5}, .color = ColorBubbleType::Red});
    std::vector<Cell> acted;
    std::vector<float> after;
    for (const TurnEvent& event : events) {
        if (!event.isOnceATurn || event.what != What::Changed) continue;
        acted.push_back(event.cell);
        after.push_back(event.at - model.PassedAt());
    }
    EXPECT_THAT(acted, ElementsAre(Cell{0, 1}, Cell{0, 0}));
    // It turns that pause after the rest, as the scene shows it.
    const float pause = static_cast<float>(TurnPace::Frames(TurnPace::kPauseBeforeLateActs)) * Clock::kStep;
    EXPECT_THAT(after, ElementsAre(FloatEq(0), FloatNear(pause, 1e-4f)));
}

TEST(TurnModelTest, AGroupThatReachesBeyondTheLastRingStillPopsWhole) {
    // A red column sixty rows long: what lies fifty rings and more from the shot pops last, and nothing
    // falls.
    TurnModel model = ModelOf("goal color P 1\nR . . . . . G");
    TurnCell red;
    red.piece = Piece::Color;
    red.color = ColorBubbleType::Red;
    for (int row = 1; row < 60; ++row) model.Put({row, 0}, red);
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 1}, .color = ColorBubbleType::Red});
    EXPECT_EQ(std::ranges::count(events, What::Popped, &TurnEvent::what), 61);
    EXPECT_THAT(events, Not(Contains(Field(&TurnEvent::what, What::Fell))));
    EXPECT_EQ(BoardText(model), ". . . . . . G");
}

TEST(TurnModelTest, AMineSparesWhatPopsInTheSameSequence) {
    // The shot pops first and sets the mine off: the red beside the mine pops on as red.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::SeedAll(seed);
        TurnModel model = ModelOf("colors R G\ngoal color P 1\nG . R R . . G\n M . . . . .");
        model.Resolve({.landing = {0, 1}, .color = ColorBubbleType::Red});
        EXPECT_EQ(model.Tallies().ColorsGone(ColorBubbleType::Red), 3) << seed;
        EXPECT_EQ(model.Tallies().BlockersGone(BlockerBubbleType::MineBubble), 1) << seed;
    }
}

TEST(TurnModelTest, WhatAHitSetsOffAtOnceNamesThatHit) {
    // The group's pop at 0,1 sets the mine beside it off, and the mine recolours as it goes: both name that
    // hit. The hits themselves name none.
    TurnModel model = ModelOf("colors R G\ngoal color P 1\nG . R R . . G\n M . . . . .");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 1}, .color = ColorBubbleType::Red});
    const auto hit = std::ranges::find_if(events, [](const TurnEvent& event) {
        return event.sequence > 0 && event.cell == Cell{0, 1};
    });
    ASSERT_NE(hit, events.end());
    const int hitIndex = static_cast<int>(hit - events.begin());
    std::vector<std::pair<What, Cell>> caused;
    for (const TurnEvent& event : events) {
        if (event.sequence > 0 || event.what == What::Landed) EXPECT_EQ(event.cause, -1);
        if (event.cause < 0) continue;
        EXPECT_EQ(event.cause, hitIndex);
        EXPECT_EQ(event.at, hit->at);
        caused.emplace_back(event.what, event.cell);
    }
    EXPECT_THAT(caused, Contains(std::pair{What::Popped, Cell{1, 0}}));
    EXPECT_THAT(caused, Contains(Field(&std::pair<What, Cell>::first, What::Changed)));
}

TEST(TurnModelTest, ABoosterThatItsPopSetsOffNamesThatPopInItsAims) {
    // The lightning pops, in the blast of the bomb that the shot touched, or as the copy of the fireball that
    // the shot touched strikes it after the scroll; its pop sets it off, and its aims name that pop. What the
    // shot's touch set off names nothing.
    for (const char* map : {"G = * . . . G", "= # F . . . G"}) {
        TurnModel model = ModelOf(std::string("colors R G\ngoal color P 1\n") + map);
        const std::vector<TurnEvent> events =
            model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
        const Cell lightning = map[0] == '=' ? Cell{0, 0} : Cell{0, 1};
        int aims = 0;
        for (const TurnEvent& event : events) {
            const bool setsOff = event.what == What::Aimed || event.what == What::Queued;
            if (setsOff && event.cell == Cell{0, 2}) EXPECT_EQ(event.cause, -1) << map;
            if (event.what != What::Aimed || event.cell != lightning) continue;
            ++aims;
            ASSERT_GE(event.cause, 0) << map;
            const TurnEvent& pop = events[static_cast<size_t>(event.cause)];
            EXPECT_EQ(pop.what, What::Popped) << map;
            EXPECT_EQ(pop.cell, lightning) << map;
        }
        EXPECT_GT(aims, 0) << map;
    }
}

TEST(TurnModelTest, AMineSparesOnlyWhatTheLastSequenceSetOffHits) {
    // The shot sets off the lightning and then the bomb. The red that pops in the lightning's row sets the
    // mine off: it spares the bomb's cells, set off last, but recolours the red still to pop in the row.
    TurnModel model = ModelOf("colors R G\ngoal color P 1\nG G G G G G G\nR M R = . *");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {1, 4}, .color = ColorBubbleType::Red});
    std::vector<Cell> recoloured;
    for (const TurnEvent& event : events) {
        if (event.what == What::Changed && event.isChance) recoloured.push_back(event.cell);
    }
    EXPECT_THAT(recoloured, UnorderedElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{0, 2}, Cell{0, 3}, Cell{1, 0}));
}

TEST(TurnModelTest, AFlashSetsOffTheMineBesideItBeforeItsRowPops) {
    // The mine beside the flash goes off as the flash's bubble goes: it recolours the row above, and spares
    // its own row, which pops.
    TurnModel model = ModelOf("colors R G\ngoal color P 1\nG G G G G G G\n. M R= R . .");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {1, 4}, .color = ColorBubbleType::Red});
    std::vector<Cell> recoloured;
    for (const TurnEvent& event : events) {
        if (event.what == What::Changed && event.isChance) recoloured.push_back(event.cell);
    }
    EXPECT_THAT(recoloured, UnorderedElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{0, 2}, Cell{0, 3}));
    EXPECT_EQ(model.Tallies().BlockersGone(BlockerBubbleType::MineBubble), 1);
    EXPECT_EQ(model.Ground(), 1);
}

TEST(TurnModelTest, WhatActsOnceATurnDrawsFromTheColoursThatTheShotLeft) {
    // A slime's new bubble, or a morph's colour, is one of those that the launcher deals once the shot has
    // gone: those of the rows that the screen shows up from the ground, and that of a goal that still wants
    // its colour.
    const struct {
        const char* name;
        const char* map;
        Cell landing;
        std::set<std::string> boards;
    } cases[] = {
        {"the shot takes the last reds", "goal random 1 P 1\n} R R . . . G", {0, 3}, {"} G . . . . G"}},
        {"the blues above the three rows shown are not drawn",
         "show 3\ngoal random 1 P 1\nB B B B B B B\n G G G G G G\nG G G G G G G\n } R R . . .",
         {3, 3},
         {"B B B B B B B | G G G G G G | G G G G G G G | } G . . . ."}},
        {"nor the yellow of the top row, on a board that just fills the screen",
         "show 3\ngoal random 1 P 1\nY # # # # # #\n # # # # # #\n} R R . . G #",
         {2, 3},
         {"Y # # # # # # | # # # # # # | } G . . . G #"}},
        {"a goal's pink is drawn, though none is on the board",
         "goal color P 1\n} R R . . . G",
         {0, 3},
         {"} G . . . . G", "} P . . . . G"}},
        {"and a morph's",
         "goal color P 1\nB~ . . . . . G",
         {0, 3},
         {"B~ . . R . . G", "G~ . . R . . G", "R~ . . R . . G", "P~ . . R . . G"}},
    };
    for (const auto& c : cases) {
        std::set<std::string> boards;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            Random::SeedAll(seed);
            TurnModel model = ModelOf(c.map);
            model.Resolve({.landing = c.landing, .color = ColorBubbleType::Red});
            boards.insert(BoardText(model));
        }
        EXPECT_EQ(boards, c.boards) << c.name;
    }
}

TEST(TurnModelTest, TheRowsOnScreenEndAtTheGroundAndABoardThatFitsIsAllOnScreen) {
    const std::string board = "goal color P 1\nB B B B B B B\n G G G G G G\nG G G G G G G\n } R R . . .";
    struct Case {
        int show;
        int firstRow;
    };
    for (const auto [show, firstRow] : {Case{3, 2}, Case{4, 0}, Case{5, 0}}) {
        const TurnModel model = ModelOf(fmt::format("show {}\n{}", show, board));
        EXPECT_EQ(model.FirstRowOnScreen(), firstRow) << show;
        EXPECT_EQ(model.IsOnScreen({0, 0}), firstRow == 0) << show;
        EXPECT_TRUE(model.IsOnScreen({3, 1})) << show;
    }
}

TEST(TurnModelTest, IceOnAMirrorEndsTheGroupThere) {
    TurnModel model = ModelOf("goal color P 1\nR R . Ii R R R");
    model.Resolve({.landing = {0, 2}, .color = ColorBubbleType::Red});
    // And it melts once the board has settled.
    EXPECT_EQ(BoardText(model), ". . . I R R R");
    EXPECT_EQ(model.Tallies().ColorsGone(ColorBubbleType::Red), 3);
}

TEST(TurnModelTest, PaintColoursTheShotThatSetItOffBeforeItGoes) {
    // Green is the one colour on the board, so the paint's.
    TurnModel model = ModelOf("goal color P 1\nG G % . . . G");
    model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
    EXPECT_EQ(model.Tallies().ColorsGone(ColorBubbleType::Red), 0);
    EXPECT_EQ(model.Tallies().ColorsGone(ColorBubbleType::Green), 1);
}

TEST(TurnModelTest, AShotThatSetsOffAFireballFallsAndHoldsUpNothing) {
    // The red shot beside the fireball is on its way out: it does not pop with the reds, and the yellow
    // that hangs from it falls with it. The fireball then finds only the stones, and strikes nothing.
    TurnModel model = ModelOf("goal color P 1\n# R R . F # #\n . . . Y . .");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
    EXPECT_EQ(BoardText(model), "# . . . . # #");
    std::vector<Cell> fell;
    for (const TurnEvent& event : events) {
        if (event.what == What::Fell) fell.push_back(event.cell);
    }
    EXPECT_THAT(fell, UnorderedElementsAre(Cell{0, 3}, Cell{1, 3}));
    // Two reds pop at 10, and the shot and the yellow fall at 20.
    EXPECT_EQ(model.Tallies().score, 2 * 10 + 2 * 20);
}

TEST(TurnModelTest, ALeafCountsOnceWhicheverWayItsBubbleLeaves) {
    const RedShot kCases[] = {
        {"popped", "G Rl R . . . G", {0, 3}, 1},
        {"peeled beside the shot", "G Bl . . . . G", {0, 2}, 1},
        {"fallen", "G . R R . . G\n . . Bl . . .", {0, 4}, 1},
        // Its beetle keeps it on while the group beside it pops.
        {"a void that turns into a bubble", "G R R Ve . . G", {1, 1}, 1},
        {"a white that turns into a bubble", "G Wl R R . . G", {0, 4}, 1},
        // Boosters that drop their cover as they go off.
        {"a plus", "G . +e . . . G", {0, 3}, 1},
        {"a potion", "G . !e . . . G", {0, 3}, 1},
        {"an unwrapped mummy", "G . Ue . . . G", {0, 3}, 1},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        TurnModel model = ModelOf(std::string("goal color P 1\n") + test.map);
        model.Resolve({.landing = test.landing, .color = ColorBubbleType::Red});
        EXPECT_EQ(model.Tallies().leaves, test.count);
    }
}

TEST(TurnModelTest, ALeafWithoutItsBeetleComesOffAColourBubbleOnly) {
    TurnModel model = ModelOf("goal color P 1\nG R R . # . G");
    for (const Cell cell : {Cell{0, 0}, Cell{0, 4}}) model.At(cell).cover = CoverType::Beetle;
    model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
    EXPECT_EQ(model.At({0, 0}).cover, CoverType::None);
    EXPECT_EQ(model.At({0, 4}).cover, CoverType::Beetle);
    EXPECT_EQ(model.Tallies().leaves, 1);
}

TEST(TurnModelTest, ASparkOrAFireballWithNothingToStrikeCountsForNothing) {
    // Only the shot scores, as it pops or falls: the spark's bubble leaves for no colour, and the fireball
    // bursts unscored.
    for (const auto& [map, score] : {std::pair{"# . . . R* R* . . . . #", 10}, {"# # F . . # #", 20}}) {
        SCOPED_TRACE(map);
        TurnModel model = ModelOf(std::string("colors R G\ngoal color P 1\n") + map);
        model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
        EXPECT_EQ(model.Tallies().score, score);
        EXPECT_EQ(model.Tallies().ColorsGone(ColorBubbleType::Red), 1);
        EXPECT_EQ(model.Tallies().ColorsGone(ColorBubbleType::NONE), 0);
    }
}

TEST(TurnModelTest, ASparkOrAFireballStrikesOnlyAsManyRowsAsTheScreenShowsUpFromTheGround) {
    // The ground row, which is empty, is the last of them: a board of three rows that shows three leaves
    // its top row out of reach, and one that shows four does not.
    const struct {
        const char* lowestRow;
        Cell landing;
    } entries[] = {
        {"# R R* . . . #", {2, 3}},  // a spark, queued for the scroll
        {"# . F . . . #", {2, 3}},   // a fireball that the shot touches
        {"# F * . . . #", {2, 3}},   // a fireball that a bomb pops, which sends its copies at once
    };
    for (const auto& [lowestRow, landing] : entries) {
        for (const int show : {3, 4}) {
            SCOPED_TRACE(fmt::format("{} show {}", lowestRow, show));
            TurnModel model = ModelOf(
                fmt::format("show {}\ngoal color P 1\nG # # # # # #\n# # # # # #\n{}", show, lowestRow));
            bool struckTop = false;
            for (const TurnEvent& event : model.Resolve({.landing = landing, .color = ColorBubbleType::Red}))
                struckTop = struckTop || (event.what == What::Flew && event.to == Cell{0, 0});
            EXPECT_EQ(struckTop, show == 4);
            EXPECT_EQ(model.Has({0, 0}), show == 3);
        }
    }
}

TEST(TurnModelTest, AComboIsJudgedByThisTurnWhenTheLastScoredOnAfterItsWindow) {
    const struct {
        int turnMatchCount;
        Cell landing;
        int score, combo;
    } kCases[] = {
        // After a turn that hit nothing and scored nothing late, the combo ends at once.
        {1, {0, 3}, 3 * 10, 1},
        // After one that scored on, this shot's hits keep it going, and a miss ends it.
        {2, {0, 3}, 3 * 30, 3},
        {2, {0, 5}, 0, 0},
    };
    for (const auto& test : kCases) {
        TurnModel model = ModelOf("goal color P 1\nG R R . . . G");
        model.Tallies().scoreCombo = model.Tallies().fireballCombo = 2;
        model.Tallies().turnMatchCount = test.turnMatchCount;
        model.Resolve({.landing = test.landing, .color = ColorBubbleType::Red});
        EXPECT_EQ(model.Tallies().score, test.score) << test.turnMatchCount;
        EXPECT_EQ(model.Tallies().scoreCombo, test.combo) << test.turnMatchCount;
    }
}

/// Shots into a small board, and what the score and the combo come to.
struct ComboCase {
    const char* name;
    const char* map;
    /// Each shot: where it lands, its colour, and the shells that it flew through.
    std::vector<TurnShot> shots;
    /// What each shot scored.
    std::vector<int> scores;
    int comboAfter;
    /// Whether the launcher's check at the next shot judges the last turn at once.
    bool judgesAtOnce;
};

TEST(TurnModelTest, TheComboRisesOnlyForAFirstScoreWithinTheWindowAndIsJudgedAsTheLauncherDoes) {
    constexpr auto R = ColorBubbleType::Red, G = ColorBubbleType::Green;
    const ComboCase kCases[] = {
        {"the first pop of a level scores 10", "R R . . . . . . . . G", {{{0, 2}, R}}, {3 * 10}, 1, true},
        // Its shell bursts, and the yellow that hung from it falls: scored as it lands, long after the
        // window, at the combo of the turn before.
        {"a turn that only drops bubbles raises no combo",
         "R R . . . E . . . . G\n . . . . Y . . . . .",
         {{{0, 2}, R}, {{0, 9}, G, {}, kNoCell, {{0, 5}}}},
         {3 * 10, 1 * 20},
         1,
         false},
        // Six pops: the last of them are scored after the window, so the next shot's check waits for its own
        // turn, which hits nothing by the close of its window and so ends the combo at once.
        {"a miss after a turn that scored late ends the combo in its own turn",
         "R R R R R . . . . . G",
         {{{0, 5}, R}, {{0, 9}, G}},
         {6 * 10, 0},
         0,
         true},
        // Three pops, all within the window: the next shot's check judges that turn at once, and keeps the
        // combo through a miss, which only the shot after it judges.
        {"a miss after a turn that scored in time keeps the combo until the next shot",
         "R R . . . . . . . . G",
         {{{0, 2}, R}, {{0, 9}, G}},
         {3 * 10, 0},
         1,
         true},
        {"the shot after a miss judges it at once",
         "R R . . . . . R R . G",
         {{{0, 2}, R}, {{0, 9}, G}, {{0, 6}, R}},
         {3 * 10, 0, 3 * 10},
         1,
         true},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        TurnModel model = ModelOf(std::string("goal color P 1\n") + test.map);
        std::vector<int> scores;
        for (const TurnShot& shot : test.shots) {
            const int before = model.Tallies().score;
            model.Resolve(shot);
            scores.push_back(model.Tallies().score - before);
        }
        EXPECT_EQ(scores, test.scores);
        EXPECT_EQ(model.Tallies().scoreCombo, test.comboAfter);
        EXPECT_EQ(model.Tallies().fireballCombo, test.comboAfter);
        EXPECT_EQ(model.Tallies().turnMatchCount == 1, test.judgesAtOnce);
    }
}

TEST(TurnModelTest, EachBubbleThatComesLooseSaysOnceHowItLeft) {
    // The reds pop; beneath them a yellow falls, a cloud pops as it falls and a bat carries its bubble off.
    // The green that the shot does not reach stays.
    TurnModel model = ModelOf("goal color P 1\nR R R . . . G G G G G\n Y C Bb . . . . . . .");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
    std::vector<std::pair<Cell, What>> loose;
    for (const TurnEvent& event : events) {
        if (event.isLoose) loose.emplace_back(event.cell, event.what);
    }
    EXPECT_THAT(loose,
                UnorderedElementsAre(std::pair{Cell{1, 0}, What::Fell}, std::pair{Cell{1, 1}, What::Popped},
                                     std::pair{Cell{1, 2}, What::Flew}));
    // What the group popped did not come loose.
    for (const TurnEvent& event : events) {
        if (event.cell.row == 0) EXPECT_FALSE(event.isLoose);
    }
}

/// What the events of a turn say of one cell, in order, with their moments in frames.
std::vector<std::pair<What, int>> EventsAt(const std::vector<TurnEvent>& events, Cell cell) {
    std::vector<std::pair<What, int>> at;
    for (const TurnEvent& event : events) {
        if (event.cell == cell) at.emplace_back(event.what, static_cast<int>(std::lround(event.at * 60)));
    }
    return at;
}

TEST(TurnModelTest, AHelmetSaysWhenItOpensToTheLandingOrShutsAwayFromIt) {
    // Shut helmets beside the landing open, one left open by an aim elsewhere shuts, and one already as it
    // is to be says nothing.
    TurnModel model = ModelOf("goal color P 1\nG R Rh . Bh . Gh . . Yh G");
    model.At({0, 9}).coverState = 1;
    model.At({0, 4}).coverState = 1;
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
    std::vector<std::pair<Cell, int>> helmets;
    for (const TurnEvent& event : events) {
        if (event.what == What::Changed && event.cover == CoverType::Helmet)
            helmets.emplace_back(event.cell, event.amount);
    }
    EXPECT_THAT(helmets, ElementsAre(std::pair{Cell{0, 2}, 1}, std::pair{Cell{0, 9}, 0}));
    EXPECT_EQ(model.At({0, 4}).coverState, 1);
    EXPECT_EQ(model.At({0, 6}).coverState, 0);
}

TEST(TurnModelTest, AFriendIsFreedJustBeforeItsBubbleLeavesWhicheverWayItLeaves) {
    // One in the group, and one that falls from under it.
    TurnModel model = ModelOf("goal friends 3\nG . . R r R . . . g G\n . . . . b . . . . .");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 2}, .color = ColorBubbleType::Red});
    const auto popped = EventsAt(events, {0, 4});
    ASSERT_GE(popped.size(), 2u);
    EXPECT_EQ(popped[0].first, What::Freed);
    EXPECT_EQ(popped[1].first, What::Popped);
    EXPECT_EQ(popped[0].second, popped[1].second);
    const auto fell = EventsAt(events, {1, 4});
    ASSERT_GE(fell.size(), 2u);
    EXPECT_EQ(fell[0].first, What::Freed);
    EXPECT_EQ(fell[1].first, What::Fell);
    EXPECT_EQ(fell[0].second, fell[1].second);
    // Each says the count with it.
    std::vector<int> counts;
    for (const TurnEvent& event : events) {
        if (event.what == What::Freed) counts.push_back(event.amount);
    }
    EXPECT_THAT(counts, ElementsAre(1, 2));
    EXPECT_EQ(model.Tallies().friends, 2);
    EXPECT_FALSE(model.IsWon());
}

TEST(TurnModelTest, ASequencesHitCollectsADiamondUnlessACoverKeepsTheBubbleFromBursting) {
    // The reds pop, the two-colour one loses a half and the webbed one its web: the first two give their
    // diamonds up, the webbed one keeps it, and so does the green that falls.
    TurnModel model = ModelOf("goal color P 1\nG . . R R Rw RY . . . G\n . . . G . . . . . .");
    for (const Cell cell : {Cell{0, 4}, Cell{0, 5}, Cell{0, 6}, Cell{1, 3}})
        model.At(cell).holdsDiamond = true;
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 2}, .color = ColorBubbleType::Red});
    std::vector<Cell> collected;
    for (const TurnEvent& event : events) {
        if (event.what == What::Collected) collected.push_back(event.cell);
    }
    EXPECT_THAT(collected, UnorderedElementsAre(Cell{0, 4}, Cell{0, 6}));
    // Just before the hit, at its moment.
    const auto hit = EventsAt(events, {0, 4});
    ASSERT_GE(hit.size(), 2u);
    EXPECT_EQ(hit[0].first, What::Collected);
    EXPECT_EQ(hit[1].first, What::Popped);
    EXPECT_EQ(hit[0].second, hit[1].second);
    EXPECT_TRUE(model.At({0, 5}).holdsDiamond);
    EXPECT_FALSE(model.At({0, 6}).holdsDiamond);
}

TEST(TurnModelTest, EachEntryOfTheAfterScrollQueueActsAfterAScrollOfItsOwn) {
    // The group holds two flashes: each clears its row after a scroll, the second after the one that follows
    // the first, and the scene plays each from the end of its own scroll.
    TurnModel model = ModelOf("goal color P 1\nG G G G G G G\nR= R R= . . Y\n");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {1, 3}, .color = ColorBubbleType::Red});
    std::vector<std::pair<What, Cell>> order;
    for (const TurnEvent& event : events) {
        const bool isNewAim =
            event.what == What::Aimed && (order.empty() || order.back().second != event.cell);
        if (event.what == What::Scrolled || isNewAim) order.emplace_back(event.what, event.cell);
    }
    ASSERT_EQ(order.size(), 4u) << testing::PrintToString(order);
    EXPECT_EQ(order[0].first, What::Scrolled);
    EXPECT_EQ(order[1].first, What::Aimed);
    EXPECT_EQ(order[2].first, What::Scrolled);
    EXPECT_EQ(order[3].first, What::Aimed);
    EXPECT_NE(order[1].second, order[3].second);
}

TEST(TurnModelTest, EachEventHasTheMomentAtWhichTheScenePlaysIt) {
    TurnModel model = ModelOf("goal color P 1\nR R R R . . . . . . G\n . . . . Y . . . . .");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 4}, .color = ColorBubbleType::Red});
    const auto frame = [](const TurnEvent& event) { return static_cast<int>(std::lround(event.at * 60)); };
    std::vector<int> pops, scores;
    int fell = -1;
    TurnEvent push;
    for (const TurnEvent& event : events) {
        if (event.what == What::Popped) pops.push_back(frame(event));
        if (event.what == What::Scored) scores.push_back(frame(event));
        if (event.what == What::Fell) fell = frame(event), push = event;
    }
    // The first pop a frame after the pause before resolving, each next one a shorter wait later (three
    // frames each while the wait is above two); each scored once its burst is over; the yellow falls once
    // the sequence has ended and it has shown that it is coming loose, and is scored where it lands.
    EXPECT_THAT(pops, ElementsAre(2, 5, 8, 11, 14));
    ASSERT_EQ(scores.size(), 6u);
    EXPECT_THAT(std::vector(scores.begin(), scores.end() - 1), ElementsAre(14, 17, 20, 23, 26));
    EXPECT_EQ(fell, 16 + 3);
    // The harder it is pushed up, the longer it takes: it lands as the push that its event notes for the
    // scene sends it, aside and up.
    EXPECT_GE(std::abs(push.sidePush), TurnPace::kLeastSidePush);
    EXPECT_LE(std::abs(push.sidePush), TurnPace::kMostSidePush);
    EXPECT_GE(push.upPush, TurnPace::kLeastUpPush);
    EXPECT_LE(push.upPush, TurnPace::kMostUpPush);
    EXPECT_EQ(scores.back() - fell, TurnPace::FallFrames(model.pace.HeightOf(1), push.upPush));
    // The last pop is scored on the window's close: after it.
    EXPECT_EQ(model.Tallies().turnMatchCount, 1 + 2);
}

TEST(TurnModelTest, AnUndoGivesBackEveryCountButTheShot) {
    TurnModel model = ModelOf("shots 5\ngoal color R 20\nR R R3 . G G G . B B B");
    const TurnModel before = model;
    for (int round = 0; round < 3; ++round) {
        const TurnModel saved = model;
        model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
        EXPECT_EQ(model.Tallies().ColorsGone(ColorBubbleType::Red), 4);
        EXPECT_EQ(model.Tallies().score, 40);
        model = model.Undone(saved);
    }
    EXPECT_EQ(BoardText(model), BoardText(before));
    EXPECT_EQ(model.Tallies().score, 0);
    EXPECT_EQ(model.Tallies().ColorsGone(ColorBubbleType::Red), 0);
    EXPECT_EQ(model.Tallies().scoreCombo, 0);
    EXPECT_EQ(model.Tallies().shotsLeft, 5 - 3);
    EXPECT_EQ(model.Tallies().totalShots, 3);
}

TEST(TurnModelTest, AnUndoOfTheLastShotLosesTheLevel) {
    // The plus gave the shot back; the undo takes the plus back, but not the shot.
    TurnModel model = ModelOf("shots 1\ngoal color P 1\nG . + . . . G");
    const TurnModel before = model;
    model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
    ASSERT_FALSE(model.IsLost());
    const TurnModel undone = model.Undone(before);
    EXPECT_EQ(undone.Tallies().shotsLeft, 0);
    EXPECT_TRUE(undone.IsLost());
    EXPECT_EQ(BoardText(undone), BoardText(before));
}

TEST(TurnModelTest, ACopyPlaysOnWithoutTouchingTheOriginal) {
    const TurnModel model = ModelOf("G R R . B B G");
    TurnModel copy = model;
    copy.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
    EXPECT_EQ(BoardText(model), "G R R . B B G");
    EXPECT_EQ(model.Tallies().score, 0);
    EXPECT_NE(BoardText(copy), BoardText(model));
}

TEST(TurnModelTest, ALevelIsLostWhenTheShotsRunOutAndWonWhenTheGoalsAreMet) {
    TurnModel lost = ModelOf("shots 1\nG R . B B G");
    EXPECT_THAT(lost.Resolve({.landing = {0, 2}, .color = ColorBubbleType::Red}),
                Contains(Field(&TurnEvent::what, What::Lost)));
    EXPECT_TRUE(lost.IsLost());
    EXPECT_THAT(lost.Resolve({.landing = {0, 2}, .color = ColorBubbleType::Red}), IsEmpty());

    TurnModel won = ModelOf("goal blockers J 1\nG . J . . . G");
    won.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
    EXPECT_TRUE(won.IsWon());
    EXPECT_EQ(won.Tallies().BlockersGone(BlockerBubbleType::Jar), 1);
}

TEST(TurnModelTest, AtAWinEachBubbleLeftFallsForItsBonusButACloudPopsInPlaceForNone) {
    // Three reds pop for 10 each; what is left falls for 500 a bubble, but a cloud pops where it hangs: for
    // nothing while the fireworks of the shots left are to close the level, as any pop where none is left.
    const struct {
        const char* map;
        int shots, score;
    } kCases[] = {
        {"G R R . G G G", 3, 30 + 4 * 500},      {"C R R . G G G", 3, 30 + 3 * 500},
        {"C R R . C G C", 3, 30 + 500},          {"C R R . G G G", 1, 30 + 10 + 3 * 500},
        {"C R R . C G C", 1, 30 + 3 * 10 + 500},
    };
    for (const auto& [map, shots, score] : kCases) {
        TurnModel model = ModelOf(fmt::format("shots {}\ngoal color R 3\n{}", shots, map));
        const std::vector<TurnEvent> events =
            model.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
        ASSERT_TRUE(model.IsWon()) << map;
        EXPECT_EQ(model.Tallies().score, score) << map;
        const auto won = std::ranges::find(events, What::Won, &TurnEvent::what);
        for (auto event = won; event != events.end(); ++event) {
            if (event->what != What::Fell && event->what != What::Popped) continue;
            EXPECT_EQ(event->what == What::Popped, map[2 * event->cell.column] == 'C') << map;
            // Each that falls has its push, as any fall does; what pops in place has none.
            EXPECT_EQ(event->upPush >= TurnPace::kLeastUpPush, event->what == What::Fell) << map;
        }
        EXPECT_EQ(model.Tallies().BlockersGone(BlockerBubbleType::CloudBubble),
                  std::ranges::count(std::string_view(map), 'C'))
            << map;
    }
}

TEST(TurnModelTest, WhatActsOnceATurnActsAfterTheTurnThatLosesAsAfterAnyOther) {
    // The board settles all the same, and a continue plays on from what it came to: the counter counts,
    // the metal shuts and the spider spins on. The turn that wins drops the whole board instead.
    const char* board = "G2 BM . . . B Gp";
    TurnModel lost = ModelOf(fmt::format("shots 1\ngoal color P 1\n{}", board));
    lost.Resolve({.landing = {0, 3}, .color = ColorBubbleType::Red});
    ASSERT_TRUE(lost.IsLost());
    EXPECT_EQ(BoardText(lost), "G1 Bm . R . Bp Gw");

    TurnModel won = ModelOf(fmt::format("goal blockers J 1\n{}\nJ . . . . .", board));
    EXPECT_THAT(won.Resolve({.landing = {1, 1}, .color = ColorBubbleType::Red}),
                Each(Field(&TurnEvent::isOnceATurn, false)));
    EXPECT_TRUE(won.IsWon());
}

TEST(TurnModelTest, EventsComeInTheOrderOfTheTurn) {
    TurnModel model = ModelOf("R R . Y . . G\n . Y . . . .");
    const std::vector<TurnEvent> events = model.Resolve({.landing = {0, 2}, .color = ColorBubbleType::Red});
    std::vector<What> kinds;
    for (const TurnEvent& event : events) {
        if (event.what != What::Scored && (kinds.empty() || kinds.back() != event.what))
            kinds.push_back(event.what);
    }
    EXPECT_THAT(kinds, ElementsAre(What::Landed, What::Popped, What::Fell, What::Scrolled));
    std::vector<int> rings;
    for (const TurnEvent& event : events) {
        if (event.what == What::Popped) rings.push_back(event.ring);
    }
    EXPECT_TRUE(std::ranges::is_sorted(rings)) << "ring by ring";
}

}  // namespace
}  // namespace Corvalis
