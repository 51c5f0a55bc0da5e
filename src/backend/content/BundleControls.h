#pragma once

#include <string>
#include <string_view>
#include <vector>

class Description;

namespace BundleName {
/// The data tables and the special stages.
inline constexpr const char* kTables = "etc";
inline constexpr const char* kLevels = "bubble_json_level";
}  // namespace BundleName

namespace LoadType {
/// At every patch.
inline constexpr const char* kStart = "Start";
/// On request, and from then on at every patch.
inline constexpr const char* kUser = "User";
/// Only ever asked for: every bundle.
inline constexpr const char* kAll = "All";
}  // namespace LoadType

struct BundleContent {
    /// Its file's name on the hosting site, and its key in the registry.
    std::string bundleName;
    int version = 1;
    /// See BundleCache::HashOf.
    std::string hash;
    std::string CRC;
    float dataSize = 0;
    std::string loadType = LoadType::kStart;

    /// `hash` as the cache spells it.
    std::string Hash() const;
    bool IsCached() const;

    void Describe(Description& d);
};

/// The control file, which lists the bundles of one build of the content.
struct BundleControls {
    static constexpr const char* kFileName = "BundleControlFile.txt";
    /// The bundle area of the hosting site, and the folder in it that this version of the game reads.
    static constexpr const char* kArea = "bundle";
    static constexpr const char* kFolder = "/android/18/";

    int build = 0;
    /// Going from off to on, it clears the cache if the build has not gone up, or `cleanCache` is on too.
    bool resetControl = false;
    bool cleanCache = false;
    std::vector<BundleContent> bundleContents;

    const BundleContent* GetBundleContent(std::string_view bundleName) const;

    void Describe(Description& d);
};
