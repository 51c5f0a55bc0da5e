#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

/// "2026-03-02 12:00:00": the one form in which dates are stored, whatever the language.
std::string DateToText(DateTime date);

/// Reads that form, with "-", "/" or "." between the parts of the date, and also ISO 8601, "3/2/2026 1:00:00
/// PM" (month first) and "2.3.2026 13:00" (day first). The time may be left out. A zone offset is taken off;
/// "Z" changes nothing.
std::optional<DateTime> TryParseDate(std::string_view text);
