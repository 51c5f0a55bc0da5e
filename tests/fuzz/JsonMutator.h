#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Changes some values of a JSON text into ones that still parse but that nobody expects: numbers at their
/// limits, odd dates, empty or doubled lists. Nothing when the text is not JSON.
std::optional<std::string> MutateJson(std::string_view text, uint64_t seed);
