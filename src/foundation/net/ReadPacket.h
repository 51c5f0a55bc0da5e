#pragma once

#include <optional>
#include <string>

#include "foundation/net/RawPacket.h"

/// Throws a DataError on a body that is not JSON. JSON without a return code comes from something other than
/// the server, and must not pass for its success.
std::optional<RawPacket> ReadPacket(const std::string& body);
