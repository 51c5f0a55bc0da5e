/*
 * Checks that joined gzip members inflate to one text, and that damage after a sound member is an
 * error.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/codecs/Gzip.h"

namespace {

TEST(GzipTest, MembersThatFollowOneAnotherAreReadAsOne) {
    const std::string first = Gzip::Deflate("level 7, ");
    const std::string second = Gzip::Deflate(std::string(10000, 'q'));
    EXPECT_EQ(Gzip::Inflate(first + second + Gzip::Deflate("")), "level 7, " + std::string(10000, 'q'));

    // Each begins with a whole member, so returning "level 7, " and ignoring the rest would fail.
    for (const std::string& damaged :
         {first + "x", first + std::string(8, '\0'), first + "\x1f",
          first + second.substr(0, second.size() - 1), first + second.substr(2)}) {
        EXPECT_THROW(Gzip::Inflate(damaged), std::invalid_argument) << damaged.size();
    }
}

}  // namespace
