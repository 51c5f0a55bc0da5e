/*
 * Follows a level from a drawn text map to a running board. LevelMap::Compile turns the map into
 * JSON text, LevelJson::Read turns that text into a LevelInfo or throws a DataError, and
 * FileUtils::LoadJsonLevel finds the text by level number and explains a failure. The tests of
 * refusal spoil one thing in a good map or file and look for words of the message. The last tests
 * cover what surrounds a file: the stored colour order, downloaded bundles, default star scores
 * and goals judged during play.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "backend/content/BundlePacker.h"
#include "backend/content/ResourceDB.h"
#include "board/BoardTest.h"
#include "board/KindIcons.h"
#include "board/levels/LevelJson.h"
#include "engine/core/TemporaryFolder.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "support/Bundles.h"

namespace Corvalis {
namespace {

using namespace testing;
using enum ColorBubbleType;
using LevelFileTest = BoardTest;

// Three tests share this map, and one of them reaches into its compiled form by position: row 0
// starts with Rl and yB7, and row 1 with Ue. Moving a cell breaks those paths as well as the
// expected tiles. Odd rows, counted from 0, have one cell fewer than even ones.
constexpr std::string_view kEveryKind = R"(
    shots 12
    stars 1 2 3
    colors R B YG
    script R ? SP
    boosters nuke undo
    goal clear
    goal color Y 4
    goal friends
    goal leaves 1
    goal blockers U
    goal random 3 S 9
    Rl  yB7 (12)M ^P  ?
      Ue  u   \w  .
)";

// Returns the message of the Error that the function throws. Only that type is caught, so an
// exception of another kind fails the test instead of passing for the expected one.
template <class Error, class Function>
std::string ErrorOf(Function function) {
    try {
        function();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

TEST(Kinds, TwoColourBubblesMatchEitherHalf) {
    for (const auto type : AllKinds<ColorBubbleType>()) {
        if (type == NONE || !ColorBubbleTypeUtill::isTwoColor(type)) continue;
        const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(type);
        EXPECT_EQ(fmt::format("{}{}", EnumName(first), EnumName(second)), EnumName(type));
        EXPECT_TRUE(ColorBubbleTypeUtill::IsMatch(second, type));
        // Matching is not plain equality: a two-colour bubble does not match another of its own
        // two-colour kind.
        EXPECT_FALSE(ColorBubbleTypeUtill::IsMatch(type, type));
    }
    EXPECT_EQ(CvType::CoverTypeStr(CoverType::FlashJolt), "F\nj");
    EXPECT_EQ(CvType::CoverTypeStr(CoverType::LockChain), "L\no");
}

TEST_F(LevelFileTest, AMapBecomesTheLevelThatItDraws) {
    const LevelInfo level = LevelJson::Read("x", LevelMap::Compile(kEveryKind));
    std::vector<std::string> tiles, goals;
    for (const TileInfo* tile : level.AllTiles()) tiles.push_back(LevelJson::Fields(*tile).dump());
    for (const auto& goal : level.Goals) goals.push_back(goal->ToString());

    // Nine cells give eight tiles, as the dot is an empty place. A number in brackets counts from
    // 1 in the map and from 0 in the file, so (12) becomes Type 11, while ? becomes Type 21. A
    // small colour letter marks a friend, which makes yB7 collectable, and its 7 is the counter.
    EXPECT_THAT(
        tiles, ElementsAre(
                   R"({"Type":4,"CoverType":2,"counterNum":0,"collectable":false,"kind":"BubbleTileInfo"})",
                   R"({"Type":10,"CoverType":7,"counterNum":7,"collectable":true,"kind":"BubbleTileInfo"})",
                   R"({"Type":11,"CoverType":10,"counterNum":1,"kind":"RandomBubbleTileInfo"})",
                   R"({"Type":2,"kind":"CollectableTileInfo"})",
                   R"({"Type":21,"CoverType":0,"counterNum":0,"kind":"RandomBubbleTileInfo"})",
                   R"({"BubbleType":9,"CoverType":15,"counterNum":1,"kind":"BlockerTileInfo"})",
                   R"({"BubbleType":9,"CoverType":0,"counterNum":0,"kind":"BlockerTileInfo"})",
                   R"({"BubbleType":1,"startDir":2,"CoverType":1,"counterNum":0,"kind":"BoosterTileInfo"})"));
    // Goals without an amount take it from the board: friends is 1 for yB7, and blockers U is 2
    // for Ue and u.
    EXPECT_THAT(goals,
                ElementsAre("ClearAllBubbleGoal", "Collect 4 yellow bubbles", "Collect 1 Friends",
                            "Collect 1 leaves", "Collect 2 mummy bubbles", "Collect 9 random3 bubbles"));
    EXPECT_THAT(level.AvailableColors, ElementsAre(Red, Blue, GreenYellow));
    EXPECT_THAT(level.ReserveColorBubType, ElementsAre(4, -1, 15));
    EXPECT_TRUE(level.IsNukeBombAvailable && level.IsUndoAvailable && !level.IsCircleBombAvailable);
}

TEST_F(LevelFileTest, TheGameAndTheCompilerWriteTheSameFile) {
    const std::string compiled = LevelMap::Compile(kEveryKind);
    LevelJson::Read("x", compiled).SaveToJson("copy");
    // Both texts are parsed first, so that spacing and line breaks do not count as a difference.
    EXPECT_EQ(Json::parse(*ReadFile(Folders::Data() / "Corvalis/Resources/JsnLevels/copy.json")),
              Json::parse(compiled));
}

// As a text editor may save it, with the mark of its encoding first and a carriage return at each line's end.
TEST(LevelMapErrors, AnEditorsMarksAreNoPartOfTheMap) {
    EXPECT_EQ(LevelMap::Compile("\xEF\xBB\xBFshots 5\r\nR B\r\n"), LevelMap::Compile("shots 5\nR B\n"));
}

TEST(LevelMapErrors, NameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"R R R\n\n R R R", "map:3: row 1 has 3 cells, and needs 2"},
        {"R Rz", "map:1: the cell \"Rz\" has the unknown cover 'z'"},
        {"R A", "map:1: the cell \"A\" is no kind of bubble"},
        {"R RR", "is no kind of bubble"},
        {"R (22)", "needs a number from (1) to (21)"},
        {"R J3", "only works on a colour bubble"},
        {"R r\ngoal friends 2", "map:2: the goal asks for 2 friends, but the map holds 1"},
        {"goal blockers J\nR R", "asks for 1 Jar, but the map holds 0"},
        {"shots 5x\nR R", "map:1: \"5x\" is not a number"},
        {"show 16\nR R", "map:1: \"16\" is not a number from 3 to 15"},
        {"stars 5 4 9\nR R", "\"4\" is not a number from 6"},
        {"shoots 5\nR R", "unknown setting \"shoots\""},
        {"1 R", "random cells need a \"colors\" line"},
        {"; nothing", "the map has no rows"},
    };
    for (const auto& [map, message] : cases)
        EXPECT_THAT(ErrorOf<LevelMap::Error>([map = map] { LevelMap::Compile(map); }), HasSubstr(message));
    EXPECT_THAT(ErrorOf<LevelMap::Error>([] { LevelMap::Compile("shots 5\nR R", {.isShipped = true}); }),
                HasSubstr("\"stars\" is missing"));
    std::string tall;
    // The loop includes kMaxRows itself, which makes 501 rows for a limit of 500. Rows alternate
    // between two cells and one, so that their widths are right and only their count is refused.
    for (int row = 0; row <= LevelJson::kMaxRows; ++row) tall += row % 2 ? " R\n" : "R R\n";
    EXPECT_THAT(ErrorOf<LevelMap::Error>([&] { LevelMap::Compile(tall); }),
                HasSubstr("map:501: the map has more than 500 rows"));
}

TEST_F(LevelFileTest, AnUnplayableFileIsRefusedWithItsNameAndThePlace) {
    // Here "where" is a JSON pointer into the compiled map, and the value replaces what stands
    // there. A value may be valid elsewhere: Type 21 is accepted in a random cell, but not in a
    // plain bubble.
    const struct {
        const char* where;
        Json value;
        const char* message;
    } cases[] = {
        {"/Rows", 3, "Tiles has 2 rows"},
        {"/Rows", 2'000'000'000, "Rows is 2000000000"},
        {"/Columns", 0, "Columns is 0"},
        // The top bar would hide the board, or the board would come down over the launcher.
        {"/ShowRow", 2, "ShowRow is 2, and must be from 3 to 15"},
        {"/ShowRow", 16, "ShowRow is 16"},
        {"/Columns", "five", "Columns"},
        {"/Tiles/$values/1/Tiles/$values", Json::array(), "row 1 has 0 cells, and needs 4"},
        {"/Tiles/$values/1", nullptr, "expected a LevelRow"},
        {"/Tiles/$values/0/Tiles/$values/0/$type", "System.IO.File, Core", "unknown kind \"System.IO.File"},
        {"/Tiles/$values/0/Tiles/$values/0/$type", "Corvalis.ClearAllBubbleGoal, X", "unknown kind"},
        {"/Tiles/$values/0/Tiles/$values/0/Type", 21, "needs a colour"},
        {"/Tiles/$values/0/Tiles/$values/0/CoverType", 17, "unknown CoverType 17"},
        {"/Tiles/$values/0/Tiles/$values/1/counterNum", 10, "a counter shows 0 to 9"},
        {"/Tiles/$values/1/Tiles/$values/0/BubbleType", -1, "unknown BlockerBubbleType -1"},
        {"/AvailableColors", nullptr, "names no colour"},
        {"/Goals/$values", Json::array(), "names no goal"},
        {"/Goals/$values/0", nullptr, "a goal is null"},
        {"/Goals/$values/0", Json{{"$type", "Corvalis.CollectLeavesGoal, X"}, {"Amount", -5}},
         "Amount is -5, and must be 0 or more"},
        {"/Goals/$values/0", Json{{"$type", "Corvalis.CollectBubblesGoal, X"}, {"Type", 4}, {"Amount", -1}},
         "Amount is -1"},
        {"/ReserveColorBubType/$values/0", 99, "ReserveColorBubType is 99"},
    };
    for (const auto& broken : cases) {
        // Each case starts from a newly compiled file, so that the changes do not add up.
        Json file = Json::parse(LevelMap::Compile(kEveryKind));
        file[Json::json_pointer(broken.where)] = broken.value;
        EXPECT_THAT(ErrorOf<DataError>([&] { LevelJson::Read("7.json", file.dump()); }),
                    AllOf(HasSubstr("7.json"), HasSubstr(broken.message)));
    }
}

TEST_F(LevelFileTest, LoadingFindsEachLevelsOwnFileAndExplainsAFailure) {
    const TemporaryFolder root;
    const auto put = [&](const std::string& path, std::string_view text) {
        std::filesystem::create_directories((root.Path() / path).parent_path());
        std::ofstream(root.Path() / path) << text;
    };
    // Level 9001 exists but breaks off in the middle of its JSON, whereas 9002 is never written,
    // so the two fail differently below.
    put("JsnLevels/9001.json", "{\"Rows\": ");
    // Another module's name, unknown keys and keys left out are all accepted.
    put("etc/JsnEventLevels/109001.json", R"({"Rows": 1, "Columns": 2, "NumBubbles": 5, "Author": "me",
        "Tiles": {"$values": [{"Tiles": {"$values": [null, {"$type": "Corvalis.BubbleTileInfo, Other"}]}}]},
        "AvailableColors": {"$type": "anything", "$values": [0, 1, 2]},
        "Goals": {"$values": [{"$type": "Corvalis.ClearAllBubbleGoal"}]}})");
    Resources::AddRoot(root.Path());

    const auto special = FileUtils::LoadJsonLevel(109001);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->ShowRow, 10);
    EXPECT_THAT(special->AvailableColors, ElementsAre(Blue, Green, Pink));
    // Loading also leaves the level's colours in ColorOrder, and the test accepts them in any
    // order.
    EXPECT_THAT(ColorOrder::Read(), Optional(UnorderedElementsAre(Blue, Green, Pink)));

    std::string problem;
    EXPECT_FALSE(FileUtils::LoadJsonLevel(9001, &problem));
    EXPECT_THAT(problem, HasSubstr("JsnLevels/9001.json"));
    EXPECT_FALSE(FileUtils::LoadJsonLevel(9002, &problem));
    EXPECT_EQ(problem, "Can`t load file ! JsnLevels/9002");
    // FileExists asks only whether there is a file: 9001 counts although it cannot be parsed.
    EXPECT_TRUE(FileUtils::FileExists("JsnLevels/9001") && !FileUtils::FileExists("JsnLevels/9002"));
}

TEST_F(LevelFileTest, EveryShippedLevelLoadsUnderItsNumber) {
    int count = 0;
    for (const char* folder : {"JsnLevels", "etc/JsnEventLevels"}) {
        for (const std::string& path : Resources::List(folder, ".json")) {
            // stoi stops at the first character that is no digit, so 12.json gives 12. A name
            // without a leading number makes it throw.
            const int number = std::stoi(path.substr(path.rfind('/') + 1));
            std::string problem;
            const auto level = FileUtils::LoadJsonLevel(number, &problem);
            ASSERT_TRUE(level) << problem;
            EXPECT_EQ(level->Number, number);
            for (const auto& goal : level->Goals) EXPECT_TRUE(GoalIcon(*goal));
            ++count;
        }
    }
    // An empty listing would pass the loops without checking anything, hence a least number of
    // levels.
    EXPECT_GE(count, 10);
}

/// A level file made from a map, with a JSON merge patch applied.
std::string LevelText(std::string_view map, const char* patch = "{}") {
    Json level = Json::parse(LevelMap::Compile(map));
    // A merge patch joins objects key by key, replaces arrays whole and deletes a key whose patch
    // value is null. A null for AvailableColors therefore gives a file without that key.
    level.merge_patch(Json::parse(patch));
    return level.dump();
}

TEST_F(LevelFileTest, WhatCanBePlayedIsAcceptedAndWhatCannotIsRefused) {
    // Makes a level table that gives the count to level 7 and 0 to other levels. The inner lambda
    // copies count, which it outlives.
    const auto shots = [](int count) { return [count](int number) { return number == 7 ? count : 0; }; };
    // The launcher takes the board's colours, and the level table gives the shots.
    const LevelInfo level = LevelJson::Read(
        "7.json", LevelText("R B", R"({"Number": 7, "NumBubbles": 0, "AvailableColors": {"$values": []}})"),
        shots(25));
    EXPECT_EQ(level.NumBubbles, 0);
    EXPECT_THAT(level.AvailableColors, IsEmpty());
    EXPECT_NO_THROW(LevelJson::Read("7.json", LevelText("R B", R"({"AvailableColors": null})")));

    // A table entry helps only its own level, so level 8 is refused although level 7 has 25 shots,
    // and it does not excuse a negative count. A list holding only 21, the Type of a ? cell,
    // leaves random cells without a colour. The 101 zeros are valid colours, so only their number
    // is at fault.
    const struct {
        std::string text;
        int tableShots;
        const char* message;
    } refused[] = {
        {LevelText("R B", R"({"Number": 7, "NumBubbles": 0})"), 0, "NumBubbles is 0, and the level table"},
        {LevelText("R B", R"({"Number": 8, "NumBubbles": 0})"), 25, "NumBubbles is 0, and the level table"},
        {LevelText("R B", R"({"NumBubbles": -1})"), 25, "NumBubbles is -1"},
        {LevelText("colors R\n\n1 B", R"({"AvailableColors": {"$values": [21]}})"), 0,
         "random cells need one"},
        {LevelText("colors R\n\n? B", R"({"AvailableColors": null})"), 0, "random cells need one"},
        {LevelText("R B",
                   fmt::format(R"({{"AvailableColors": {}}})", Json(std::vector(101, 0)).dump()).c_str()),
         0, "AvailableColors has 101 entries"},
    };
    for (const auto& bad : refused) {
        EXPECT_THAT(ErrorOf<DataError>([&] { LevelJson::Read("7.json", bad.text, shots(bad.tableShots)); }),
                    HasSubstr(bad.message))
            << bad.text;
    }
}

TEST_F(LevelFileTest, AStoredColourOrderIsUsedOnlyWhenItIsOne) {
    const LevelInfo level = LevelJson::Read("x", LevelText("colors R B\n\n1 2"));
    const auto drawn = [&] {
        LevelInfo copy = level;
        factory.PreLevelInitialize(copy);
        return ColorOrder::Read();
    };
    // Yellow is not among the level's colours, so finding it afterwards proves that the stored
    // order was kept and not drawn again.
    ColorOrder::Store({Yellow, Yellow});
    EXPECT_THAT(drawn(), Optional(ElementsAre(Yellow, Yellow)));

    const std::pair<const char*, int> damaged[] = {{"num_available_colors", -1},
                                                   {"num_available_colors", 2'000'000'000},
                                                   {"available_colors_1", 22},
                                                   {"available_colors_1", -5}};
    for (const auto& [key, value] : damaged) {
        ColorOrder::Store({Yellow, Yellow});
        Preferences::SetInt(key, value);
        // A damaged order gives way to a new one made of the level's own two colours.
        EXPECT_THAT(drawn(), Optional(UnorderedElementsAre(Blue, Red))) << key << " " << value;
    }
    Preferences::SetInt("num_available_colors", 2'000'000'000);
    ColorOrder::Forget();
    EXPECT_FALSE(ColorOrder::IsStored());
}

TEST_F(LevelFileTest, ARefusedDownloadedLevelGivesWayToTheBuiltInOne) {
    const TemporaryFolder work;
    const auto put = [&](const std::string& path, std::string_view text) {
        std::filesystem::create_directories((work.Path() / "content" / path).parent_path());
        std::ofstream(work.Path() / "content" / path) << text;
    };
    put("bubble_json_level/1.json", LevelText("R B", R"({"Number": 1, "Rows": 7})"));
    // This level is accepted with its 0 shots because LevelBasicInfo, in the same download, gives
    // level 2 a count of 25.
    put("bubble_json_level/2.json", LevelText("R R B", R"({"Number": 2, "NumBubbles": 0})"));
    put("etc/LevelBasicInfo.json", R"({"info": [{"lv": 2, "bubbleCount": 25}]})");
    ASSERT_TRUE(PackAndDownload(work.Path()));

    std::string problem;
    const auto builtIn = FileUtils::LoadJsonLevel(1, &problem);
    ASSERT_TRUE(builtIn) << problem;
    EXPECT_EQ(LevelJson::Write(*builtIn),
              LevelJson::Write(LevelJson::Read("x", *FileUtils::LoadLocalJsonTextAsset(1))));
    EXPECT_THAT(logged, Contains(AllOf(HasSubstr("Level 1 of the bundle bubble_json_level"),
                                       HasSubstr("Tiles has 1 rows, but Rows is 7"),
                                       HasSubstr("the built-in level is played"))));
    const auto downloaded = FileUtils::LoadJsonLevel(2, &problem);
    ASSERT_TRUE(downloaded) << problem;
    EXPECT_EQ(downloaded->Columns, 3);
}

TEST_F(LevelFileTest, DefaultStarsGrowWithTheLevelsNumber) {
    LevelInfo level = LevelJson::Read("x", LevelMap::Compile("R R R R R R\nR R R R ."));
    // The numbers lie on both sides of the steps after 101 and after 500. For the map's ten
    // bubbles, the highest score comes to 80, 100 and 120 a bubble, and the lowest to 10, 12 and
    // 14.
    for (const auto [number, one, two, three] : {std::array{101, 100, 532, 800},
                                                 {102, 120, 666, 1000},
                                                 {500, 120, 666, 1000},
                                                 {501, 140, 799, 1200}}) {
        level.Number = number;
        level.SetDefaultScore();
        EXPECT_THAT((std::array{level.Star1Score, level.Star2Score, level.Star3Score}),
                    ElementsAre(one, two, three));
    }
}

TEST_F(LevelFileTest, GoalsJudgeTheRunningLevel) {
    Build(
        "goal clear\ngoal friends\ngoal color R 2\ngoal leaves\ngoal blockers J\ngoal random 1 B 1\nr Bl J "
        "#");
    const auto met = [this] {
        std::string marks;
        for (const auto& goal : rules.levelInfo->Goals) marks += goal->IsComplete(state) ? 'y' : '-';
        return marks;
    };
    EXPECT_EQ(met(), "------");
    // Index 4 is Red, so the count of 2 meets the third goal, and uncovering Bl below meets the
    // fourth.
    rules.ColorBubDestroyCount = {0, 0, 0, 0, 2, 0};
    At(0, 1).RemoveCover(false);
    EXPECT_EQ(met(), "--yy--");
    EventManager::RaiseEvent(BlockersCollectedEvent{BlockerBubbleType::Jar, 1});
    EventManager::RaiseEvent(BubblesCollectedEvent{Blue, 1});
    // Being marked as destroyed is enough for the goals clear and friends, and clear does not wait
    // for J and #.
    At(0, 0).IsBeingDestroyed = At(0, 1).IsBeingDestroyed = true;
    EXPECT_EQ(met(), "yyyyyy");
    state.Reset();
    // Reset takes back the goals that count in the state: leaves, blockers and random. The first
    // three are judged by the board and the rules' counts, so they remain met.
    EXPECT_EQ(met(), "yyy---");
}

}  // namespace
}  // namespace Corvalis
