#pragma once

#include <string>
#include <string_view>

/// Gzip streams (RFC 1952).
namespace Gzip {

std::string Deflate(std::string_view bytes);
/// Reads every member, one after another. Throws on a stream that is corrupt, ends early or is followed by
/// anything but another member.
std::string Inflate(std::string_view compressed);

}  // namespace Gzip
