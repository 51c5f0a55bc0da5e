/*
 * Checks that a count already on screen is regrouped when the settings popup switches the
 * language: 1,000 becomes 1.000.
 */
#include "MapTest.h"
#include "engine/text/Localization.h"
#include "engine/ui/DropDown.h"

namespace {

using LanguageNumbersTest = MapTest;

TEST_F(LanguageNumbersTest, TheLobbysCountsAreGroupedAfreshWhenTheLanguageChanges) {
    Player().PiggyBankCoin = 1000;
    EnterLobbyAt(30);
    // A full bank opens by itself.
    driver->Back();
    driver->Settle();
    ASSERT_EQ(TextOf("PiggyBank/Caption"), "1,000");

    Tap("OnSettingsButtonPressed");
    const auto languages = Localization::Languages();
    // The drop-down's value is a row index, and its rows are taken to follow the order of
    // Languages().
    const auto german = std::ranges::find(languages, "German (Germany)", &Localization::Language::name);
    World::Get().FindComponent<DropDown>()->SetValue(static_cast<int>(german - languages.begin()));
    EXPECT_EQ(TextOf("PiggyBank/Caption"), "1.000");
    Localization::SetLanguage(Localization::kEnglish);
}

}  // namespace
