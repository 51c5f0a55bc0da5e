#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "backend/content/BundleControls.h"

struct PackOptions {
    /// Each folder in it becomes a bundle of its name.
    std::filesystem::path content;
    /// The root of the hosting site.
    std::filesystem::path site;
    /// The bundles that are only loaded on request.
    std::vector<std::string> onRequest{};
    /// Has every device empty its cache.
    bool clearsCaches = false;
};

/// Writes the bundles and their control file to the site, as the build after the one that is there. A bundle
/// whose files have not changed keeps its hash, so no device fetches it again. Throws when it fails.
BundleControls PackBundles(const PackOptions& options);
