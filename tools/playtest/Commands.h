#pragma once

#include <string_view>

#include "engine/data/Data.h"

class Driver;

/// Carries out one line of the playtest language (docs/playtest.md), and gives its answer: `{"ok":true}` with
/// whatever the command reports, or `{"ok":false,"error":"..."}`.
Json RunCommand(Driver& driver, std::string_view line);
