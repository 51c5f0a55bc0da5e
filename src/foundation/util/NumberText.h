#pragma once

#include <cstdint>
#include <string>

/// "12,480".
std::string WithThousands(int64_t number);
