/*
 * Checks that the lobby writes a mission's progress with the thousands separator of the current
 * language, from one record shown under two languages.
 */
#include "LiveOpsTest.h"
#include "engine/text/Localization.h"
#include "foundation/util/DateText.h"

namespace {

struct MissionNumbersTest : LiveOpsTest {
    MissionNumbersTest() {
        User().next_level = 7;
        User().attendant = 1;
        User().lastDailyRecvTime = DateToText(UserInfo::Now());
        // 1234 and its goal of 1500 both need a separator.
        User().mission_infos = {{"First_Star", 18}, {"Second_Red", 1234}, {"Third_Item", 150}};
    }
    // The language outlives the test, so English is put back for whatever runs next.
    ~MissionNumbersTest() override { Localization::SetLanguage(Localization::kEnglish); }
};

TEST_F(MissionNumbersTest, TheBubblesOfAMissionAreGroupedAsTheLanguageWritesThem) {
    const std::pair<const char*, const char*> cases[] = {{Localization::kEnglish.data(), "1,234/1,500"},
                                                         {"German (Germany)", "1.234/1.500"}};
    for (const auto& [language, shown] : cases) {
        Localization::SetLanguage(language);
        EnterLobby();
        EXPECT_EQ(Text("Rows/Second/Amount"), shown) << language;
    }
}

}  // namespace
