#include <string>

#include <gtest/gtest.h>

#include "backend/records/RecordJson.h"
#include "engine/data/Data.h"

namespace {

// What is saved from a damaged record is read under the same depth limit as a whole one: a member nested
// a million deep is dropped, and the rest is kept, where reading it without the limit overflowed the stack.
TEST(SalvageTest, AMemberNestedTooDeeplyIsDroppedAndTheRestKept) {
    constexpr int kDepth = 1'000'000;
    const std::string text = "{\n  \"level\": 6,\n  \"deep\": " + std::string(kDepth, '[') +
                             std::string(kDepth, ']') + ",\n  \"coins\": 40\n}";
    const auto salvaged = SalvageForeignObject("record", text, [](const Data&) {});
    ASSERT_TRUE(salvaged.has_value());
    EXPECT_EQ(salvaged->Root()["level"].AsInt(), 6);
    EXPECT_EQ(salvaged->Root()["coins"].AsInt(), 40);
    EXPECT_FALSE(salvaged->Root().Find("deep").has_value());
}

}  // namespace
