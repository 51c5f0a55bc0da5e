/*
 * Finds assets in an archive by loose names and reads them out. The constructor lists the
 * archive's files once; Load searches that list through Find and reads only the entry it returns.
 */
#include "platform/bundles/AssetBundle.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace {

std::string_view FileName(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::string LowerCased(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

AssetBundle::AssetBundle(std::string name, std::string bytes)
    : name_(std::move(name)), archive_(std::move(bytes)) {
    for (const std::string& path : archive_.Names()) {
        if (!path.ends_with('/')) paths_.push_back(path);
    }
}

std::string AssetBundle::ShortName(std::string_view path) {
    const std::string_view file = FileName(path);
    // Only the last ending goes: "ui/Coin.Big.PNG" gives "coin.big".
    return LowerCased(file.substr(0, file.rfind('.')));
}

std::optional<AssetBundle::Asset> AssetBundle::Load(std::string_view assetName,
                                                    std::span<const std::string_view> endings) const {
    try {
        if (const std::string* path = Find(assetName, endings)) return Asset{*path, archive_.Read(*path)};
    } catch (const std::runtime_error& error) {
        // An entry that cannot be read is logged, and then looks to the caller like an absent one.
        Log::Error(fmt::format("Bundle {}: {}", name_, error.what()));
    }
    return std::nullopt;
}

const std::string* AssetBundle::Find(std::string_view assetName,
                                     std::span<const std::string_view> endings) const {
    const std::string wanted = LowerCased(assetName);
    for (const std::string& path : paths_) {
        const std::string lower = LowerCased(path);
        // The name may be a full path, a file name or a file name without its ending.
        if (wanted != lower && wanted != FileName(lower) && wanted != ShortName(lower)) continue;
        const auto isItsEnding = [&](std::string_view ending) { return lower.ends_with(ending); };
        // Endings must be given in lower case. The first match in list order wins, and one with a
        // wrong ending does not stop the search.
        if (endings.empty() || std::ranges::any_of(endings, isItsEnding)) return &path;
    }
    return nullptr;
}
