/*
 * Checks the components that put pictures on the screen: an animation that runs through sprites, a
 * swapper with two of them, and a text with pictures and links inside it. The sprites are compared
 * by name, and the child images of a text by pointer, which shows whether they are reused. Links
 * are tested by tapping points worked out from the height of the text.
 */
#include "foundation/ui/ImageAnimation.h"
#include "foundation/ui/RichText.h"
#include "foundation/ui/SpriteSwapper.h"
#include "support/InterfaceTest.h"

namespace {

using testing::ElementsAre;
using PicturesTest = InterfaceTest;
using RichTextTest = InterfaceTest;

TEST_F(PicturesTest, AnAnimationCyclesUpToItsFirstEmptyFrameInRealTime) {
    const Sprite a("ui/coin"), b("ui/heart"), c("ui/star");
    Image& image = *MakeBox("Image", {50, 50}).GetComponent<Image>();
    // The empty third sprite ends the cycle, so the star after it is never shown and the sequence
    // is a, b, a, b.
    ImageAnimation& animation = ImageAnimation::Begin(image, {a, b, Sprite(), c});
    // With game time stopped, the frames can advance only by real time.
    Clock::SetScale(0);
    for (const Sprite& expected : {a, b, a, b}) {
        EXPECT_EQ(image.sprite.Name(), expected.Name());
        StepSeconds(0.28);
    }
    animation.SetSprites({c, b}, 1, true);
    // The list keeps its four places. A shorter set fills the rest with empty sprites, which then
    // end the cycle after two frames.
    EXPECT_THAT(animation.m_sprites, ElementsAre(c, b, Sprite(), Sprite()));
    // The image takes on the size of its new first sprite in place of the box's 50 by 50.
    EXPECT_EQ(image.Object().Size(), c.Size());
}

TEST_F(PicturesTest, ASwapperAlternatesItsTwoSprites) {
    auto& swapper = MakeBox("Image", {50, 50}).AddComponent<SpriteSwapper>();
    swapper.enabledSprite = Sprite("ui/star");
    swapper.disabledSprite = Sprite("ui/star_empty");
    for (const char* expected : {"ui/star", "ui/star_empty", "ui/star"}) {
        // The first swap shows the enabled sprite, and each one after it changes to the other.
        swapper.SwapSprite();
        EXPECT_EQ(swapper.GetComponent<Image>()->sprite.Name(), expected);
    }
}

TEST_F(RichTextTest, PicturesStandInTheTextAndTheirImagesAreReused) {
    RichText& text = Make<RichText>("Text", &canvas);
    text.Object().SetSize({900, 200});
    // A # in a picture's name stands for the slash of the sprite's path, as "ui/heart" shows
    // below.
    const std::string two = "<quad name=ui#coin size=40 width=1/> for <quad name=ui#heart size=60 width=1/>";
    text.SetText(two);
    StepFrames();
    const std::vector<Image*> images = text.Object().GetComponentsInChildren<Image>();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[1]->sprite.Name(), "ui/heart");
    EXPECT_EQ(images[1]->Object().Size(), Vec2(60));
    EXPECT_LT(images[0]->Object().LocalPosition().x, -30);
    EXPECT_GT(images[1]->Object().LocalPosition().x, 30);

    // A text without usable pictures switches the images off but keeps them, so going back to the
    // first text finds the same objects, in the same order.
    text.SetText("<quad name=nameless size=40 width=1/>");
    StepFrames();
    EXPECT_FALSE(images[1]->Object().IsActive());
    text.SetText(two);
    StepFrames();
    EXPECT_EQ(text.Object().GetComponentsInChildren<Image>(), images);
}

TEST_F(RichTextTest, ALinkAnswersOnEachOfItsLinesAndNowhereElse) {
    RichText& text = Make<RichText>("Text", &canvas);
    text.Object().SetSize({900, 400});
    text.SetText("Plain words\n<a href=terms>Terms of\nour service</a>");
    std::vector<std::string> tapped;
    text.onHrefClick.Add(nullptr, [&](std::string target) { tapped.push_back(std::move(target)); });
    // Three equal lines are centred on the origin, so their middles lie at line, 0 and -line.
    const float line = text.PreferredSize().y / 3;
    // The first point is on the plain line. The second is level with the link but to the right of
    // where its short text ends.
    for (const Vec2 point : {Vec2{0, line}, Vec2{400, 0}}) Tap(point);
    EXPECT_THAT(tapped, testing::IsEmpty());
    // The link breaks across two lines, and each part must answer with the same target.
    for (const Vec2 point : {Vec2{0, 0}, Vec2{0, -line}}) Tap(point);
    EXPECT_THAT(tapped, ElementsAre("terms", "terms"));
}

TEST_F(RichTextTest, ALongTextIsReadWhateverItsMarkUp) {
    RichText& text = Make<RichText>("Text", &canvas);
    text.Object().SetSize({900, 400});
    const std::string words(100'000, 'a');
    // The second link is never closed and the last picture tag never ends, with 100,000 letters
    // after each. Reading has to get through them, and only the complete coin tag gives an image.
    text.SetText("<quad name=ui#coin size=40 width=1/><a href=terms>" + words + "</a><a href=open>" + words +
                 "<quad name=ui#heart" + words);
    StepFrames();
    const std::vector<Image*> images = text.Object().GetComponentsInChildren<Image>();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->sprite.Name(), "ui/coin");
}

}  // namespace
