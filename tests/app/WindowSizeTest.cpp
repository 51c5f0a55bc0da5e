/*
 * Checks how a requested window size is read from text and fitted to the display. Fitting may
 * shrink a size but not enlarge it, and both sides shrink by the same factor.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/WindowSize.h"

namespace {

TEST(WindowSizeTest, ASizeTooLargeForTheDisplayShrinksToItKeepingItsShape) {
    struct Case {
        WindowSize asked, room, opened;
    };
    // The tighter side sets the factor. 1080x1920 in 1280x1024 becomes 1080 * 1024 / 1920 = 576
    // wide; in 1000x1000 the width comes to 562.5 and is cut to 562.
    const Case cases[] = {
        {{540, 960}, {1280, 1024}, {540, 960}},
        {{1280, 1024}, {1280, 1024}, {1280, 1024}},
        // Too tall: held by the height.
        {{1080, 1920}, {1280, 1024}, {576, 1024}},
        // Too wide: held by the width.
        {{1280, 800}, {1024, 768}, {1024, 640}},
        // Too large both ways, held by the tighter side, and rounded down.
        {{1080, 1920}, {1000, 1000}, {562, 1000}},
        {{3000, 1000}, {1000, 900}, {1000, 333}},
    };
    for (const auto& [asked, room, opened] : cases) {
        const WindowSize fitted = asked.FitWithin(room);
        EXPECT_EQ(fitted, opened) << asked.width << "x" << asked.height << " in " << room.width << "x"
                                  << room.height << " gave " << fitted.width << "x" << fitted.height;
        EXPECT_LE(fitted.width, room.width);
        EXPECT_LE(fitted.height, room.height);
    }
}

TEST(WindowSizeTest, OnlyTwoSidesInRangeAreASize) {
    EXPECT_EQ(WindowSize::Parse("540x960"), (WindowSize{540, 960}));
    // The wrong texts lack a side, have a third one or a minus sign, or go past the limits: 99 is
    // too small and 9000 too large.
    for (const char* wrong : {"", "540", "540x", "x960", "99x960", "540x9000", "540x960x2", "-540x960"})
        EXPECT_THROW(WindowSize::Parse(wrong), std::invalid_argument) << wrong;
}

}  // namespace
