/*
 * Parses small texts to check the limit of 100 nested levels, the error that names the document,
 * and an array left open.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/data/Data.h"

namespace {

using testing::HasSubstr;

std::string Nested(int depth, std::string_view inside = "") {
    return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

TEST(DataTest, ADocumentMayBeNestedAHundredDeepAndNoDeeper) {
    EXPECT_NO_THROW(Document::Parse("x", Nested(100)));
    // Brackets inside a string do not count, even after an escaped quote.
    EXPECT_NO_THROW(Document::Parse("x", Nested(100, R"("[[[\"[[{{")")));
    // Objects count as levels too: one brace and 100 brackets make 101. The last text lacks
    // closing brackets, yet its depth is what gets reported.
    for (const std::string& text :
         {Nested(101), "{\"a\": " + Nested(100) + "}", Nested(101).substr(0, 150)}) {
        try {
            Document::Parse("The file", text);
            ADD_FAILURE() << text;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("The file: nested too deeply"));
        }
    }
    // The only closing bracket is inside the string, so the array never ends.
    EXPECT_THROW(Document::Parse("x", "[\"]\""), DataError);
}

}  // namespace
