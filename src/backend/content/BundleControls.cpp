/*
 * Looks up bundles in a control file, asks the cache about them, and names the fields under which
 * the records are read and written.
 */
#include "backend/content/BundleControls.h"

#include <algorithm>

#include "engine/data/Description.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleCache.h"

std::string BundleContent::Hash() const {
    // PackBundles compares hashes in this spelling too, so a difference in case alone is no
    // change.
    return LowerCased(hash);
}

bool BundleContent::IsCached() const {
    return BundleCache::Holds(bundleName, Hash());
}

void BundleContent::Describe(Description& d) {
    d.Field("bundleName", bundleName);
    d.Field("version", version);
    d.Field("hash", hash);
    d.Field("CRC", CRC);
    d.Field("dataSize", dataSize);
    d.Field("loadType", loadType);
}

const BundleContent* BundleControls::GetBundleContent(std::string_view bundleName) const {
    // Of duplicate names the first one wins. The pointer goes into the vector and dies when that
    // is changed or replaced.
    const auto found = std::ranges::find(bundleContents, bundleName, &BundleContent::bundleName);
    return found == bundleContents.end() ? nullptr : &*found;
}

void BundleControls::Describe(Description& d) {
    d.Field("build", build);
    d.Field("resetControl", resetControl);
    d.Field("cleanCache", cleanCache);
    d.Field("bundleContents", bundleContents);
}
