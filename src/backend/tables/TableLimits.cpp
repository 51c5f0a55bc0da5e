/*
 * Walks everything under a table's "info" and fails on the first number out of range. A table
 * without "info" passes, and numbers elsewhere in the root are not looked at.
 */
#include "backend/tables/TableLimits.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/data/Data.h"

namespace {

/// Far above any real value, and low enough that sums of them do not overflow.
constexpr int kLargestNumber = 1'000'000;

// Array elements inherit the column name of their array, while object members bring their own.
void CheckNumbers(const Data& value, std::string_view column) {
    if (value.IsObject()) {
        for (const auto& [key, member] : value.Members()) CheckNumbers(member, key);
    } else if (value.IsArray()) {
        for (const Data& element : value.Elements()) CheckNumbers(element, column);
    } else if (value.IsNumber()) {
        // bubbleCount alone may be -1, the value that leaves the level file's shots in force.
        const int lowest = column == "bubbleCount" ? -1 : 0;
        if (value.AsDouble() < lowest || value.AsDouble() > kLargestNumber)
            value.Fail(fmt::format("expected a number from {} to {}", lowest, kLargestNumber));
    }
}

}  // namespace

void CheckTableLimits(const Data& table) {
    if (const auto rows = table.Find("info")) CheckNumbers(*rows, "");
}
