/*
 * Covers text from markup to drawn glyphs: wrapping and shrinking in several scripts, finding
 * where parts of a text are drawn, and translating terms. The layout tests use one label on a
 * canvas and check sizes and rectangles, not pixels. Positions in a text are byte offsets into the
 * string as written, tags included.
 */
#include "engine/graphics/Canvas.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace {

class LabelTest : public EngineTest {
protected:
    Label& label = Make<Label>("Label", &Make<Canvas>().Object());
};

const char* const kTexts[] = {
    "Pop three bubbles of one colour to set all of your friends free",
    "Donaudampfschifffahrtsgesellschaft",
    "같은 색 버블을 터뜨려서 친구들을 구하세요",
    "فرقع ثلاث فقاعات من اللون نفسه لتحرير الأصدقاء",
    "ยิงลูกบอลสีเดียวกันให้ครบสามลูก",
    "同じ色のバブルを三つそろえよう",
    "Уровень\nпройден\n!",
};

TEST_F(LabelTest, EveryScriptHasItsLettersAndStaysInsideItsBox) {
    for (const char* text : kTexts) {
        // The last two boxes are very low and very narrow, to force shrinking and breaks inside
        // long words.
        for (const Vec2 box : {Vec2{900, 400}, {300, 120}, {400, 30}, {20, 300}}) {
            const TextLayout layout(text, {}, box);
            // Reaches 0.1 beyond the box on each side to allow for rounding.
            const Rect room = Rect::Around(box / 2.0f, box + 0.2f);
            ASSERT_FALSE(layout.Glyphs().empty());
            for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
                EXPECT_TRUE(room.Contains(glyph.cell.Min()) && room.Contains(glyph.cell.Max())) << text;
                // Glyph 0 is what a font shows for a character it lacks, so it would mean that no
                // font covered the script.
                EXPECT_NE(glyph.index, 0u) << text;
            }
        }
    }
}

TEST_F(LabelTest, ItWrapsBeforeItShrinksAndFitsItsPreferredSize) {
    label.outline = kBlack;
    for (const char* text : kTexts) {
        label.SetText(text);
        // A box of exactly the preferred size must not trigger shrinking, so measuring and fitting
        // have to agree, outline included.
        label.Object().SetSize(label.PreferredSize());
        EXPECT_EQ(label.FittedFontSize(), label.style.fontSize) << text;
    }
    label.SetText(kTexts[0]);
    const Vec2 wrapped = label.PreferredSize(400);
    EXPECT_LE(wrapped.x, 400);
    label.Object().SetSize({400, wrapped.y});
    EXPECT_EQ(label.FittedFontSize(), label.style.fontSize);
    // Half the height forces a smaller font, but smaller letters also need fewer lines. The font
    // therefore shrinks by less than half.
    label.Object().SetSize({400, wrapped.y / 2});
    EXPECT_THAT(label.FittedFontSize() / label.style.fontSize,
                testing::AllOf(testing::Gt(0.55f), testing::Lt(1)));
}

TEST_F(LabelTest, RangesAndBlanksAreFoundWhereTheyAreDrawn) {
    label.Object().SetSize({260, 400});
    const std::string text = "<quad size=40/> go <color=blue>over two lines</color>";
    label.SetText(text);
    const std::vector<Rect> link = label.RangeRects(text.find("over"), text.find("</color>"));
    // The coloured words wrap at a width of 260, which gives one rectangle per line. The y axis
    // points up, so the first line has the greater y.
    ASSERT_EQ(link.size(), 2u);
    EXPECT_GT(link[0].y, link[1].y);
    ASSERT_EQ(label.PlaceholderRects().size(), 1u);
    EXPECT_NEAR(label.PlaceholderRects()[0].width, 40, 0.01f);
    EXPECT_LT(label.PlaceholderRects()[0].Max().x, link[0].x);

    const std::string arabic = "أول ثان";
    label.SetText(arabic);
    // Arabic letters take two bytes each in UTF-8: the first word is bytes 0 to 6, the space is
    // byte 6 and the second word starts at 7. Read from right to left, the first word lies further
    // right.
    EXPECT_GT(label.RangeRects(0, 6).at(0).x, label.RangeRects(7, arabic.size()).at(0).x);
}

TEST(MarkupTest, OnlyTagsThatWeKnowAreTakenOut) {
    // Unknown tags, closing tags without an opening one and tags with bad values stay as plain
    // text. In the last case each of the three bytes that form no valid UTF-8 becomes one question
    // mark.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a<color=#ff0000>b</b>c", "abc"},
        {"1 < 2 > 0 & <u>", "1 < 2 > 0 & <u>"},
        {"</b><color=nothing><size=-1><>", "</b><color=nothing><size=-1><>"},
        {"a\xff\xe2\x82", "a???"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(Markup::Parse(text, true).plain, plain);
    EXPECT_EQ(Markup::Parse("<b>", false).plain, "<b>");
}

TEST_F(LabelTest, ATermFollowsTheLanguageAndFallsBackOnEnglish) {
    int changes = 0;
    Localization::LanguageChanged().Add(nullptr, [&] { ++changes; });
    // The argument itself looks like a placeholder and must come out unchanged, so inserted text
    // may not be searched again.
    label.SetTerm("Fixture.Greeting", "{0}");
    EXPECT_EQ(label.Text(), "Hello, {0}!");

    EXPECT_TRUE(Localization::SetLanguage("Korean"));
    EXPECT_TRUE(Localization::SetLanguage("Korean"));
    EXPECT_FALSE(Localization::SetLanguage("Latin"));
    // Choosing the current language again succeeds without an event, and an unknown language
    // changes nothing.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(label.Text(), "{0}, 안녕!");
    EXPECT_EQ(Localization::Translate("Fixture.OnlyEnglish"), "Only here");
    // A term that is not found serves as its own text. Arguments 0 and 1 are filled in, while {2}
    // has no argument and stays, as do the malformed braces.
    EXPECT_EQ(Localization::Translate("{1} {0} {2} {x} {", 7, "of"), "of 7 {2} {x} {");
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("There is no term")));

    // Setting plain text cuts the tie to the term, so the language change below must not overwrite
    // it.
    label.SetText("Fixed");
    Localization::SetLanguage(Localization::kEnglish);
    EXPECT_EQ(label.Text(), "Fixed");
}

TEST_F(LabelTest, TheDeviceLanguageComesFromItsLocale) {
    // Encoding and modifier suffixes are ignored, but the region counts: it decides between the
    // two Chinese scripts.
    const std::pair<const char*, std::string_view> cases[] = {
        {"pt_BR.UTF-8", "Portuguese"},       {"zh_HK", "Chinese (Traditional)"},
        {"zh_CN", "Chinese (Simplified)"},   {"de@euro", "German (Germany)"},
        {"C.UTF-8", Localization::kEnglish}, {"", Localization::kEnglish},
    };
    for (const auto& [locale, language] : cases) {
        Localization::SetDeviceLocale(locale);
        EXPECT_EQ(Localization::DeviceLanguage(), language);
    }
}

}  // namespace
