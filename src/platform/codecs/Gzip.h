#pragma once

#include <string>
#include <string_view>

/// Gzip streams (RFC 1952).
namespace Gzip {

std::string Deflate(std::string_view bytes);
/// Throws on a stream that is corrupt or ends early.
std::string Inflate(std::string_view compressed);

}  // namespace Gzip
