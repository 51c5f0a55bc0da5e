/*
 * Checks the small helpers that the rest of the program shares: countdown and date texts, Korean
 * endings, flags, gradual changes of a value, geometry, texture scaling and work on object trees.
 * Most tests call one function and compare its result with a worked value. Those about change over
 * time step the engine by quarters of a second and collect what the callbacks receive.
 */
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Localization.h"
#include "foundation/util/BitFlag.h"
#include "foundation/util/DateText.h"
#include "foundation/util/Extensions.h"
#include "foundation/util/Qel_Utill.h"
#include "foundation/util/StringExtension.h"
#include "foundation/util/Utils.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using UtilityTest = EngineTest;

TEST_F(UtilityTest, CountdownTexts) {
    // Fractions of a second are cut off, not rounded. Just past a day the hours simply run on to
    // 24:00:01, whereas 90061 seconds are split into 86400 + 3661, so a day and 01:01:01.
    const std::pair<double, const char*> cases[] = {{59.9, "00:59"},           {3599, "59:59"},
                                                    {3600, "01:00:00"},        {86401, "24:00:01"},
                                                    {90061, "1 Day 01:01:01"}, {266400, "3 Day 02:00:00"}};
    // The word for days is English in every language.
    for (const char* language : {"German (Germany)", "Arabic", "Thai", Localization::kEnglish.data()}) {
        Localization::SetLanguage(language);
        for (const auto& [seconds, text] : cases)
            EXPECT_EQ(Qel_Utill::SecToTimeStr(seconds, false), text) << language;
    }
    // The short form, which is the default, drops the seconds and doesn't split off days: 25 hours
    // and 1 minute.
    EXPECT_EQ(Qel_Utill::SecToTimeStr(90061), "25:01");
}

TEST_F(UtilityTest, DatesAreReadInSeveralFormsAndWrittenInOne) {
    // All six name the same moment. Slashes put the month first and dots the day, fractions are
    // dropped, and an offset is taken off: 22:05 at +09:00 is 13:05.
    for (const char* text : {"2026-03-02 13:05:00", "2026/3/2 13:05", "2026-03-02T13:05:00.250Z",
                             "2026-03-02T22:05:00+09:00", "3/2/2026 1:05:00 PM", "02.03.2026 13:05"}) {
        EXPECT_EQ(DateToText(Qel_Utill::DateTimeParser(text)), "2026-03-02 13:05:00") << text;
    }
    // Besides empty text and plain words, these hold days that don't exist, the hour 24, a year of
    // two digits and a year where the day belongs.
    for (const char* text :
         {"", "soon", "2026-02-30", "2026-03-02 24:00", "26-03-02", "2026-03-2026", "30.02.2026"}) {
        EXPECT_FALSE(TryParseDate(text)) << text;
    }
    // The date is read as a local time nine hours ahead of UTC, so 09:01 is one minute after the
    // epoch.
    EXPECT_EQ(Utils::DateToTimeStamp(Qel_Utill::DateTimeParser("1970-01-01 09:01")), 60);
    // The stamp has to fit a signed 32-bit number, which ends in January 2038.
    EXPECT_THROW(Utils::DateToTimeStamp(Qel_Utill::DateTimeParser("2040-01-01")), std::overflow_error);
}

TEST_F(UtilityTest, TextsAreTreatedAsCharactersNotBytes) {
    // The closing bracket is passed over and the last syllable decides: 탕 ends in a consonant and
    // takes 을, while 과 below ends in a vowel and takes 를.
    EXPECT_EQ(Utils::AttachPostposition("(사탕)", "를", "을"), "(사탕)을");
    EXPECT_EQ(Utils::AttachPostposition("사과", "를", "을"), "사과를");
    EXPECT_EQ(Utils::AttachPostposition("", "를", "을"), "을");
    // The length counts UTF-16 units: one for the syllable and two for the balloon. In bytes it
    // would be seven.
    EXPECT_TRUE(StringExtension::IsVaildLength("가🎈", 3, 3));
    // In UTF-8 the two syllables differ only in their last byte, so a search by single bytes would
    // find a match.
    EXPECT_FALSE(StringExtension::IsExistChar("가", "각"));
    EXPECT_EQ(StringExtension::ParseEnum<LogLevel>("warning", true), LogLevel::Warning);
    EXPECT_THROW(StringExtension::ParseEnum<LogLevel>("warning"), std::invalid_argument);
    // The last two digits are ignored, and the colour comes back opaque.
    EXPECT_EQ(Qel_Utill::ColorToHex(Qel_Utill::HexToColor("FF8000cc"), true), "ff8000ff");
    EXPECT_THROW(Qel_Utill::HexToColor("fff"), std::invalid_argument);
}

TEST_F(UtilityTest, FlagsReportOnlyRealChanges) {
    std::vector<int> words;
    BitFlag flags([&](int, int now) { words.push_back(now); });
    flags.SetUserFlags(1);
    flags.SetUserFlags(1);
    flags.SetUserFlags(34);
    flags.RemoveUserFlags(33);
    // Four calls make two reports: the first gives the word 2, the last gives 0, and a call that
    // changes nothing stays silent.
    EXPECT_THAT(words, ElementsAre(2, 0));
}

TEST_F(UtilityTest, ALerpStepsAtOnceAndCompletesAFrameAfterItsLastValue) {
    std::vector<float> values;
    // Gives the current frame a length of 0.25 seconds, which the lerp uses for the step it makes
    // inside the call: the first value is 2.5, not 0.
    engine->Step(0.25f);
    Qel_Utill::LerpFloat(
        0, 10, 1, [&](float value) { values.push_back(value); }, [&] { values.push_back(-1); });
    for (int i = 0; i < 3; ++i) engine->Step(0.25f);
    EXPECT_THAT(values, ElementsAre(2.5f, 5, 7.5f, 10));
    engine->Step(0.25f);
    // The value 10 came a step earlier. Completion has a frame of its own, so it never shares one
    // with the last value.
    EXPECT_EQ(values.back(), -1);

    std::vector<int> counts;
    Qel_Utill::ValueContinuesChange(100, 0, [&](int count) { counts.push_back(count); });
    // Two steps more than are needed, to show that nothing follows the 0.
    for (int i = 0; i < 6; ++i) engine->Step(0.25f);
    EXPECT_THAT(counts, ElementsAre(75, 50, 25, 0));
}

TEST_F(UtilityTest, Geometry) {
    // The point lies beyond the end of the segment, so the distance is measured to (2, 0): 3
    // across and 4 up make 5. To the endless line it would be 4.
    EXPECT_FLOAT_EQ(Qel_Utill::DistancePointLine(Vec2{5, 4}, Vec2{0, 0}, Vec2{2, 0}), 5);
    // The angle covers the full circle, so the direction of the turn matters and the answer is
    // 270, not 90.
    EXPECT_FLOAT_EQ(Qel_Utill::GetAngle2Vector({0, 0, 1}, {-1, 0, 0}), 270);
    EXPECT_FLOAT_EQ(Qel_Utill::GetAngle2Vector({1, 0, 0}, {0, -1, 0}), 90);
    EXPECT_EQ(Qel_Utill::MakeAcuteAngle(540), 180);
}

TEST_F(UtilityTest, ResizingAveragesWholeBlocksAndStaysInsideTheSource) {
    Texture source(4, 4);
    source.SetPixel(3, 3, kWhite);
    source.SetPixel(2, 3, kWhite);
    const auto half = Qel_Utill::ResizeTexture(source, Qel_Utill::ImageFilterMode::Average, 0.5f);
    // The block of pixels 2 to 3 each way has two white ones out of four, hence an alpha of 0.5.
    // The block to its left has none.
    EXPECT_NEAR(half->GetPixel(1, 1).a, 0.5f, 0.01f);
    EXPECT_EQ(half->GetPixel(0, 1).a, 0);
    // Pixel 7 of the doubled texture must map to 3, the last one of the source. Rounding up would
    // give 4, which is outside.
    EXPECT_EQ(Qel_Utill::ResizeTexture(source, Qel_Utill::ImageFilterMode::Nearest, 2)->GetPixel(7, 7),
              kWhite);
}

TEST_F(UtilityTest, DimmingHappensOnceAndIsUndone) {
    auto& image = Make<Image>();
    Qel_Utill::DisableObj(image.Object(), false);
    Qel_Utill::DisableObj(image.Object(), true);
    // Dimming a second time must not halve the colour again to 0.25, or the undoing below would
    // not return to white.
    Qel_Utill::DisableObj(image.Object(), true);
    EXPECT_EQ(image.color, (Color{0.5f, 0.5f, 0.5f, 1}));
    Qel_Utill::DisableObj(image.Object(), false);
    EXPECT_EQ(image.color, kWhite);
}

TEST_F(UtilityTest, SearchesGoFromTheLastChildAndInactiveChildrenAreSpared) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& first = SceneObject::Create("Twin", &root);
    SceneObject& last = SceneObject::Create("Twin", &root);
    first.SetActive(false);
    EXPECT_EQ(Qel_Utill::findObjectRecursively(&root, "Twin"), &last);
    // The list keeps the order of the children and includes the inactive one, while the single
    // search above starts from the end.
    EXPECT_THAT(Qel_Utill::findObjectsRecursively(&root, "Twin"), ElementsAre(&first, &last));
    Qel_Utill::DestroyAllChild(root);
    // Destroyed children still count until the frame has run, so code that needs an empty parent
    // has to wait for it.
    EXPECT_EQ(root.ChildCount(), 2);
    StepFrames();
    EXPECT_THAT(root.Children(), ElementsAre(&first));
}

TEST_F(UtilityTest, ARectanglesPlaceOnTheScreen) {
    SceneObject& box = SceneObject::Create("Box", &Make<Canvas>().Object());
    box.SetSize({200, 100});
    // The vertical axis points upwards: top is the larger number, and the two are 100 apart, as
    // high as the box.
    EXPECT_EQ(Extensions::ToScreenSpace(box),
              (ScreenEdges{.left = 440, .right = 635, .top = 1015, .bottom = 915}));
}

}  // namespace
