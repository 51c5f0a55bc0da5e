#pragma once

#include <filesystem>

#include "backend/content/BundleControls.h"
#include "backend/content/BundlePacker.h"
#include "backend/content/ResourceDB.h"

namespace Corvalis {

/// Packs what lies under `root`/content into bundles under `root`/site and downloads them as the game does;
/// says whether the game now has them.
inline bool PackAndDownload(const std::filesystem::path& root) {
    PackBundles({root / "content", root / "site"});
    ResourceDB::Download((root / "site" / BundleControls::kArea).string());
    return ResourceDB::IsLoadedAssets();
}

}  // namespace Corvalis
