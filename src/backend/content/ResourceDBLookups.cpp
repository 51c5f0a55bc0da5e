/*
 * Finds assets by name in the patched bundles and makes scene objects from templates. Most lookups
 * pass IsPreparedAssets first, and so give null until the patch has completed. Templates go
 * through the cache, where an entry may also be a remembered miss. GetResource adds the fallback
 * to built-in templates, and CreateInstance builds on the bundle lookup alone.
 */
#include <memory>

#include "backend/content/ResourceDB.h"
#include "engine/core/Log.h"
#include "engine/data/Data.h"

void ResourceDB::SetIsLoadedAssets(bool isLoaded) {
    if (const auto self = Get()) self->patcher_.SetLoaded(isLoaded);
}

void ResourceDB::Clear() {
    // Empties the registry only; what the cache holds stays until ClearAssetCache.
    if (!AssetBundleManager::isDestroyed()) Registry().Clear();
}

bool ResourceDB::IsPreparedAssets(const std::string& assetName) {
    if (!IsLoadedAssets()) {
        Qel::LogWarning("Assets Was not prepared!!! = " + assetName);
        return false;
    }
    if (assetName.empty()) Qel::LogWarning("prefab name is null or empty = ");
    return !assetName.empty() && !AssetBundleManager::isDestroyed();
}

std::shared_ptr<TextAsset> ResourceDB::GetTextData(const std::string& assetName,
                                                   const std::string& bundleName) {
    return GetAssetData<TextAsset>(assetName, bundleName);
}

std::shared_ptr<AudioClip> ResourceDB::GetAudioData(const std::string& assetName,
                                                    const std::string& bundleName) {
    return GetAssetData<AudioClip>(assetName, bundleName);
}

std::shared_ptr<Texture> ResourceDB::GetTextureData(const std::string& assetName) {
    return GetPrefabInBundle<Texture>(assetName);
}

std::shared_ptr<Template> ResourceDB::GetPrefabInBundle(const std::string& assetName) {
    // Asks whether there is an entry, not whether it holds something, so a remembered miss gives
    // null without another search.
    if (IsPreLoadingPrefab(assetName)) return Cache().Find<Template>(assetName);
    // The explicit type argument selects the template overload, so this doesn't call itself. A
    // null result is not kept, and a later call searches again.
    return Cache().Remember(assetName, GetPrefabInBundle<Template>(assetName));
}

void ResourceDB::GetPrefabAsyncInBundle(const std::string& name, NamedAssetHandler<Template> onLoad) {
    // A remembered miss comes back as null here, so unlike the synchronous lookup this one asks
    // the registry again.
    if (auto cached = Cache().Find<Template>(name)) return CallIfSet(onLoad, name, cached);
    if (!IsPreparedAssets(name)) return CallIfSet(onLoad, name, nullptr);
    Registry().GetAssetDataAsync<Template>(name, [name, onLoad](std::shared_ptr<Template> prefab) {
        // Comes before the move below, which empties prefab. While onLoad runs, the result is not
        // in the cache yet.
        CallIfSet(onLoad, name, prefab);
        Cache().Replace(name, std::move(prefab));
    });
}

std::shared_ptr<Template> ResourceDB::GetResource(const std::string& path) {
    if (Cache().Has<Template>(path)) return Cache().Find<Template>(path);
    if (m_isUseResourceInAsset) {
        const size_t slash = path.rfind('/');
        // UI/Shop becomes Shop. Without a slash, npos + 1 wraps to 0 and the whole path is kept,
        // as it is when the last slash is the first character.
        const std::string shortName = slash == 0 ? path : path.substr(slash + 1);
        if (auto patched = GetPrefabInBundle(shortName)) return patched;
        Qel::LogWarning("Can`t find in asset : " + shortName);
    }
    // Kept under the full path, which is tested first: from then on this entry answers, even if a
    // patch brings a template of the short name, until the cache is cleared.
    if (Template(path).Exists()) return Cache().Remember(path, std::make_shared<Template>(path));
    Qel::LogWarning("prefab == null " + path);
    return nullptr;
}

SceneObject* ResourceDB::CreateInstance(const std::string& name, SceneObject* parent) {
    const auto prefab = IsApplicationQuit() ? nullptr : GetPrefabInBundle(name);
    try {
        // Instantiate can throw on bad data; that is logged and ends in null, just like a missing
        // template.
        if (prefab) return &prefab->Instantiate(parent);
    } catch (const DataError& error) {
        Log::Error(error.what());
    }
    Qel::LogError("can't instantiate : " + name);
    return nullptr;
}

SceneObject* ResourceDB::CreateInstance(const std::string& name, Vec2 position, float rotation,
                                        SceneObject* parent) {
    SceneObject* instance = CreateInstance(name, parent);
    if (!instance) return nullptr;
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    return instance;
}
