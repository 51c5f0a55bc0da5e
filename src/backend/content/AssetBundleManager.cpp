/*
 * Keeps the loaded bundles in two maps, one by bundle name and one from an asset's short name to
 * the bundle that has it. AddBundle fills both, and lookups return pointers into them, or null
 * when nothing matches. Such a pointer must not be used after Clear, which destroys the entries.
 */
#include "backend/content/AssetBundleManager.h"

#include "engine/core/Global.h"
#include "platform/bundles/AssetBundle.h"

namespace {

// The controls are static and outlive any one manager, so they need a reset of their own.
const ResetHook reset{[] { AssetBundleManager::bundleControls.reset(); }};

const AssetBundleContainer* Find(const std::map<std::string, AssetBundleContainer>& containers,
                                 const std::string& key) {
    const auto found = containers.find(key);
    return found == containers.end() ? nullptr : &found->second;
}

}  // namespace

void AssetBundleManager::AddBundle(const std::string& bundleName, std::shared_ptr<AssetBundle> bundle) {
    const AssetBundleContainer container{bundle, bundleName};
    for (const std::string& path : bundle->Paths()) {
        const std::string shortName = AssetBundle::ShortName(path);
        if (findPrefabAssetBundleNames.emplace(shortName, container).second) continue;
        Qel::LogFormat("already contain asset: {} in {}  {} {}", shortName, bundleName,
                       LowerCased(path.substr(path.rfind('.') + 1)), bundle->Name());
    }
    // A name that is already there gets the new bundle, and the flag only picks the wording of the
    // log.
    const bool isNew = assetBundles.insert_or_assign(bundleName, container).second;
    Qel::Log((isNew ? "AddBundle : " : "AddBundle update : ") + bundleName);
}

const AssetBundleContainer* AssetBundleManager::GetAssetBundle(const std::string& bundleName) const {
    return Find(assetBundles, bundleName);
}

const AssetBundleContainer* AssetBundleManager::GetAssetContainer(const std::string& assetName) const {
    if (const AssetBundleContainer* indexed = FindIndexed(assetName)) return indexed;
    Qel::LogError("can't find AssetBundleContainer : " + assetName);
    // Without an index entry, each bundle is asked in order of name until one has the asset. The
    // name is passed as given here, whereas the index is searched in lower case.
    for (const auto& [name, container] : assetBundles) {
        if (container.ThisAssetBundle->Contains(assetName)) return &container;
    }
    Qel::LogError("cont == null " + assetName);
    return nullptr;
}

void AssetBundleManager::Clear() {
    assetBundles.clear();
    findPrefabAssetBundleNames.clear();
    bundleControls.reset();
}

const AssetBundleContainer* AssetBundleManager::FindIndexed(const std::string& assetName) const {
    return Find(findPrefabAssetBundleNames, LowerCased(assetName));
}
