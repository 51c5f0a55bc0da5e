#include <map>
#include <set>
#include <variant>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "balance/Campaign.h"
#include "balance/Tuning.h"
#include "board/levels/LevelInfo.h"
#include "engine/data/Description.h"
#include "ingame/tutorial/TutorialPopInfo.h"
#include "levelc/LevelMap.h"
#include "liveops/TableMgr.h"
#include "platform/storage/Files.h"

// Each kind that can hang on a board comes in on a level of its own, which shows its picture page from
// TutorialPopInfo, and no board has it earlier. A page's picture names its kind: the family and the name of
// the kind, as in "BlockerJar" or "CoverWeb", or "TwoColor" for the bubbles of two colours. The maps and the
// table are read from the source tree, like the campaign's other tests.
//
// The special stages show no pages, and their map is open from the start, so that no stage can wait for a
// page to be seen. Each stage is as hard as a level of the easy stretch of the curve, from 20 to 76, and uses
// only the kinds whose pages are at or below that level.

using namespace Corvalis;

namespace {

constexpr std::string_view kTwoColors = "TwoColor";

/// The pages of the boosters that the player spends, which hang on no board.
const std::set<std::string> kPagesOfBoughtBoosters{"FreeBomb", "FreeRocket", "FreeLightning"};

template <class Kind>
std::string Picture(std::string_view family, Kind kind) {
    return fmt::format("{}{}", family, EnumName(kind));
}

/// The picture of every kind that can hang on a board.
std::set<std::string> BoardKinds() {
    std::set<std::string> kinds{std::string(kTwoColors)};
    for (const BlockerBubbleType kind : AllKinds<BlockerBubbleType>()) {
        if (kind != BlockerBubbleType::None) kinds.insert(Picture("Blocker", kind));
    }
    for (const BoosterBubbleType kind : AllKinds<BoosterBubbleType>()) kinds.insert(Picture("Booster", kind));
    for (const CoverType kind : AllKinds<CoverType>()) {
        if (kind != CoverType::None && kind != CoverType::MAX) kinds.insert(Picture("Cover", kind));
    }
    return kinds;
}

/// The kinds on a map's board, each by the picture of its page.
std::set<std::string> KindsOn(const CampaignMap& map) {
    const LevelMap::Board board =
        LevelMap::Read(map.text, {.fileName = map.file.string(), .number = map.number, .isShipped = true});
    const auto isTwoColors = [](ColorBubbleType color) {
        return color != ColorBubbleType::NONE && ColorBubbleTypeUtill::isTwoColor(color);
    };
    std::set<std::string> kinds;
    for (const LevelMap::MapCell& cell : board.cells) {
        if (const auto* color = std::get_if<ColorBubbleType>(&cell.kind); color && isTwoColors(*color))
            kinds.emplace(kTwoColors);
        // A random cell may take any of the level's colours.
        if (std::holds_alternative<RandomBubbleType>(cell.kind) &&
            std::ranges::any_of(board.colors, isTwoColors))
            kinds.emplace(kTwoColors);
        if (const auto* blocker = std::get_if<BlockerBubbleType>(&cell.kind))
            kinds.insert(Picture("Blocker", *blocker));
        if (const auto* booster = std::get_if<BoosterBubbleType>(&cell.kind))
            kinds.insert(Picture("Booster", *booster));
        if (cell.cover != CoverType::None) kinds.insert(Picture("Cover", cell.cover));
    }
    return kinds;
}

/// The level of each kind's page.
std::map<std::string, int> LevelsOfPages() {
    const std::filesystem::path file = SourcePath("Resources/etc/Data/TutorialPopInfo.json");
    const auto table = Document::Parse(file.string(), Files::Read(file)).Root().As<RowTable<tutorialInfo>>();
    const std::set<std::string> boardKinds = BoardKinds();
    std::map<std::string, int> levels;
    std::set<int> levelsWithPages;
    for (const tutorialInfo& page : table.info) {
        // A row for no level is shown from the start popup.
        if (page.stage < 1) continue;
        EXPECT_TRUE(levelsWithPages.insert(page.stage).second)
            << "level " << page.stage << " has two pages, and only the first is shown";
        if (kPagesOfBoughtBoosters.contains(page.img)) continue;
        if (!boardKinds.contains(page.img)) {
            ADD_FAILURE() << "the page of level " << page.stage << " shows \"" << page.img
                          << "\", which is no kind of bubble, blocker, booster or cover";
            continue;
        }
        const auto [earlier, isFirst] = levels.emplace(page.img, page.stage);
        EXPECT_TRUE(isFirst) << page.img << " has pages on levels " << earlier->second << " and "
                             << page.stage;
    }
    return levels;
}

TEST(KindPagesTest, NoBoardHasAKindBeforeItsPageAndEachPageShowsItsKind) {
    const std::map<std::string, int> pages = LevelsOfPages();
    std::map<int, std::set<std::string>> kindsOf;
    for (const CampaignMap& map : ReadCampaign()) kindsOf[map.number] = KindsOn(map);

    for (const auto& [level, kinds] : kindsOf) {
        const int latestPage = PlaceOnCurve(level);
        const std::string name =
            level < LevelInfo::kFirstSpecialStage
                ? fmt::format("level {}", level)
                : fmt::format("special stage {}, as hard as level {},", level, latestPage);
        for (const std::string& kind : kinds) {
            const auto page = pages.find(kind);
            if (page == pages.end())
                ADD_FAILURE() << name << " uses " << kind << ", which has no page";
            else if (page->second > latestPage)
                ADD_FAILURE() << name << " uses " << kind << " before its page on level " << page->second;
        }
    }
    for (const auto& [kind, level] : pages) {
        const auto map = kindsOf.find(level);
        EXPECT_TRUE(map != kindsOf.end() && map->second.contains(kind))
            << "the page of " << kind << " is on level " << level << ", which does not use it";
    }
}

}  // namespace
