#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Downloaded bundles, kept between runs: one copy of each name, under its hash. A name or hash that could
/// lead out of the cache is never in it.
namespace BundleCache {

/// The first 128 bits of the SHA-256 of the bytes, as 32 hexadecimal digits.
std::string HashOf(std::string_view bytes);

bool Holds(const std::string& name, const std::string& hash);
/// Nothing when the copy is missing or no longer matches its hash.
std::optional<std::string> Read(const std::string& name, const std::string& hash);
/// Replaces the copy of that name. When the disk refuses, the bundle is simply fetched again next time.
void Store(const std::string& name, std::string_view bytes);

/// Keeps the copy from being dropped.
void MarkAsUsed(const std::string& name, const std::string& hash);
/// Drops the copies that have not been used for some months.
void DropUnused();
void Clear();

}  // namespace BundleCache
