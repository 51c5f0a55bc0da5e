/*
 * Checks the translations, first as files and then on screen. The first test reads each language's
 * JSON directly, takes the first language in the list as the reference, and compares terms,
 * placeholders and drawable glyphs. The second starts the game under a device locale, opens the
 * settings popup and switches language through its drop-down. There the texts of all labels are
 * compared as a whole, so one label left in the old language is enough to fail it.
 */
#include <map>
#include <regex>
#include <set>

#include "backend/records/UserInfoMgr.h"
#include "engine/data/Data.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/DropDown.h"
#include "foundation/screens/SceneNames.h"
#include "support/GameTest.h"

namespace {

using Terms = std::map<std::string, std::string>;

/// What the language's own files say, with no English in the gaps.
Terms TermsOf(const Localization::Language& language) {
    Terms terms;
    for (const std::string& path : Resources::List("Languages/" + std::string(language.folder), ".json")) {
        const Document document = Document::Load(path + ".json");
        for (const auto& [term, text] : document.Root().Members()) {
            // Fixture terms stay out of both sides of the comparison, so they are reported neither
            // as missing nor as surplus.
            if (term.starts_with("Fixture.")) continue;
            // emplace keeps the first text and answers false when the term is already there,
            // whether from this file or an earlier one.
            EXPECT_TRUE(terms.emplace(term, text.AsString()).second) << term << " is defined twice";
        }
    }
    return terms;
}

/// Stray braces count too, so that a mistyped placeholder shows.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    // A whole placeholder is tried before a single brace: "{0} of {1}" gives {0} and {1}, while
    // "{0 of 1}" gives a lone { and a lone }. The result ignores order, which a translation may
    // change, but not how often each occurs.
    static const std::regex placeholder(R"(\{\d+\}|[{}])");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

// Glyph index 0 is what a font gives for a character it lacks. Empty text has no glyphs and counts
// as a failure too, as all_of must hold for both typefaces.
bool FontsCanDraw(const std::string& text) {
    return std::ranges::all_of(std::array{Typeface::Title, Typeface::Body}, [&](Typeface font) {
        const TextLayout layout(text, {.font = font}, Vec2{0});
        return !layout.Glyphs().empty() &&
               std::ranges::none_of(layout.Glyphs(), [](const auto& glyph) { return glyph.index == 0u; });
    });
}

class LanguagesTest : public GameTest {
protected:
    void OpenSettingsInTheLobby(const std::string& locale) {
        StartGame({.locale = locale});
        driver->Settle();
        UserInfoMgr::UserInfo().next_level = 60;
        driver->LoadScene(std::string(SceneName::kLobby));
        driver->Settle();
        driver->Show("Popups/SettingsPopup");
        driver->Settle();
    }

    // A multiset, so that the order in which labels are found does not matter but a repeated text
    // still counts.
    static std::multiset<std::string> ShownTexts() {
        std::multiset<std::string> texts;
        for (const Label* label : World::Get().FindComponents<Label>()) texts.insert(label->Text());
        return texts;
    }
};

TEST_F(LanguagesTest, EveryLanguageHasEveryTermWithItsPlaceholdersAndGlyphs) {
    // No font is expected to have this private-use character. If it passed, the glyph check could
    // not find a gap and the rest would prove nothing.
    ASSERT_FALSE(FontsCanDraw("\U0010FFFD"));
    const Terms english = TermsOf(Localization::Languages().front());
    ASSERT_FALSE(english.empty());

    for (const Localization::Language& language : Localization::Languages()) {
        SCOPED_TRACE(language.folder);
        Localization::SetLanguage(language.name);
        EXPECT_TRUE(FontsCanDraw(std::string(language.ownName)));

        Terms terms = TermsOf(language);
        for (const auto& [term, source] : english) {
            // extract takes the term out of the language's map, so whatever is left after the loop
            // is unknown to English. A missing term gives an empty node, whose mapped() must not
            // be called.
            const auto own = terms.extract(term);
            EXPECT_TRUE(own) << term << " is missing";
            if (!own) continue;
            EXPECT_EQ(PlaceholdersOf(own.mapped()), PlaceholdersOf(source)) << term;
            EXPECT_TRUE(FontsCanDraw(own.mapped())) << term << " is empty or lacks a glyph";
        }
        EXPECT_THAT(terms, testing::IsEmpty()) << "English has no such terms";
    }
}

TEST_F(LanguagesTest, TheDeviceChoosesFirstAndAChangeReachesEveryOpenText) {
    OpenSettingsInTheLobby("ja_JP.UTF-8");
    const auto japanese = ShownTexts();
    EXPECT_THAT(japanese, testing::Contains("設定"));

    OpenSettingsInTheLobby("de_DE.UTF-8");
    EXPECT_THAT(ShownTexts(), testing::Contains("Optionen"));
    const auto languages = Localization::Languages();
    // The drop-down's value is the language's position in the list.
    const auto choice = std::ranges::find(languages, "ja", &Localization::Language::code) - languages.begin();
    World::Get().FindComponent<DropDown>()->SetValue(static_cast<int>(choice));
    EXPECT_EQ(ShownTexts(), japanese);
}

}  // namespace
