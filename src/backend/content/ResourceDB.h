#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "backend/content/AssetBundleManager.h"
#include "backend/content/AssetCache.h"
#include "backend/content/ContentPatcher.h"
#include "engine/data/Template.h"

/// The game's downloadable content: the patch (ContentPatcher, with its PatchProgress), and the lookups in
/// the bundles that it brings, which keep what they find in an AssetCache. Nobody waits for the patch: until
/// it has completed every lookup gives null, and callers use what is built in.
class ResourceDB final : public MonoSingleton<ResourceDB> {
public:
    template <class T>
    using NamedAssetHandler = std::function<void(const std::string& name, std::shared_ptr<T>)>;

    // Patching

    /// Starts the patch from the bundle area at `baseUrl`, a URL or a local path; with none there is no
    /// patch. The usual one is `WebConnector::HostedUrl("bundle")`.
    static void Download(const std::string& baseUrl) { Get()->patcher_.Download(baseUrl); }
    static bool IsLoadedAssets() { return !isDestroyed() && Get()->patcher_.IsLoaded(); }
    static void SetIsLoadedAssets(bool isLoaded);
    /// While a patch is under way. It ends in a completion, an error, or in silence when it stops for good.
    static bool IsPatching() { return !isDestroyed() && Get()->patcher_.IsPatching(); }

    /// From 0 to 1, and as "2 / 5".
    static float LoadingPrgs() { return Progress().Overall(IsLoadedAssets()); }
    static std::string LoadingPrgsPage() { return Progress().Page(); }
    /// The patch's state, as a term.
    static std::string LoadingMsg() { return Progress().message; }
    /// Empty unless a transfer has failed.
    static std::string WwwError() { return Progress().wwwError; }
    static std::string GetUrl(const std::string& bundleName) { return Get()->patcher_.GetUrl(bundleName); }

    static bool isLoadedAssetBundle(const std::string& bundleName, bool checkVer) {
        return ContentPatcher::isLoadedAssetBundle(bundleName, checkVer);
    }
    /// Loads a bundle on request. With a `timeOutProcess`, being offline or a stall ends the load.
    Routine DownLoadOneAssetBundle(std::string bundleName, std::function<void(float)> onProgress = {},
                                   Action timeOutProcess = {}) {
        return patcher_.DownLoadOneAssetBundle(std::move(bundleName), std::move(onProgress),
                                               timeOutProcess != nullptr);
    }

    static void ClearFlag() { Get()->patcher_.ClearFlag(); }
    /// Forgets everything that was ever patched.
    static void CacheClear() { Get()->patcher_.CacheClear(); }
    static void Clear();

    // Lookups (ResourceDBLookups.cpp). T is one of the types of AssetTypes.h.

    static bool IsPreparedAssets(const std::string& assetName);
    static bool IsApplicationQuit() { return Application::IsQuitting(); }

    static std::shared_ptr<TextAsset> GetTextData(const std::string& assetName,
                                                  const std::string& bundleName);
    static std::shared_ptr<AudioClip> GetAudioData(const std::string& assetName,
                                                   const std::string& bundleName);
    static std::shared_ptr<Texture> GetTextureData(const std::string& assetName);

    template <class T>
    static std::shared_ptr<T> GetAssetData(const std::string& assetName, const std::string& bundleName) {
        return IsPreparedAssets(assetName) ? Registry().GetAssetData<T>(assetName, bundleName) : nullptr;
    }
    template <class T>
    static void GetAssetDataAsync(const std::string& assetName, const std::string& bundleName,
                                  AssetHandler<T> onComplete) {
        if (!IsPreparedAssets(assetName)) return CallIfSet(onComplete, nullptr);
        Registry().GetAssetDataAsync<T>(assetName, bundleName, std::move(onComplete));
    }
    template <class T>
    static std::shared_ptr<T> GetPrefabInBundle(const std::string& assetName) {
        return IsPreparedAssets(assetName) ? Registry().GetAssetData<T>(assetName) : nullptr;
    }

    // These keep what they find in the cache, by name and type.

    template <class T>
    static std::shared_ptr<T> GetPrefabInBundle(const std::string& assetName, const std::string& bundleName) {
        if (!IsPreparedAssets(assetName)) return nullptr;
        if (auto cached = Cache().Find<T>(assetName)) return cached;
        auto asset = Cache().Remember(assetName, Registry().GetAssetData<T>(assetName, bundleName));
        if (!asset) Qel::LogWarning("prefab is null = " + assetName);
        return asset;
    }
    template <class T>
    static void GetPrefabAsyncInBundle(const std::string& assetName, NamedAssetHandler<T> onLoad) {
        if (!IsPreparedAssets(assetName)) return CallIfSet(onLoad, assetName, nullptr);
        if (auto cached = Cache().Find<T>(assetName)) return CallIfSet(onLoad, assetName, cached);
        Registry().GetAssetDataAsync<T>(assetName, [assetName, onLoad](std::shared_ptr<T> asset) {
            CallIfSet(onLoad, assetName, Cache().Remember(assetName, std::move(asset)));
        });
    }
    static std::shared_ptr<Template> GetPrefabInBundle(const std::string& assetName);
    /// A miss is cached too.
    static void GetPrefabAsyncInBundle(const std::string& name, NamedAssetHandler<Template> onLoad);
    /// From the bundles by the path's last part, else the built-in template.
    std::shared_ptr<Template> GetResource(const std::string& path);

    static SceneObject* CreateInstance(const std::string& name, SceneObject* parent = nullptr);
    static SceneObject* CreateInstance(const std::string& name, Vec2 position, float rotation,
                                       SceneObject* parent = nullptr);

    /// Whether a template of that name has been looked up, found or not.
    static bool IsPreLoadingPrefab(const std::string& name) { return Cache().Has<Template>(name); }
    static void ClearAssetCache() { Cache().Clear(); }
    static bool UseResourceInAsset() { return Get()->m_isUseResourceInAsset; }
    static void SetUseResourceInAsset(bool isOn) { Get()->m_isUseResourceInAsset = isOn; }

private:
    static AssetBundleManager& Registry() { return *AssetBundleManager::Get(); }
    static AssetCache& Cache() { return Get()->ms_CacheResource; }
    static const PatchProgress& Progress() { return Get()->patcher_.Progress(); }

    ContentPatcher patcher_{*this};
    AssetCache ms_CacheResource;
    bool m_isUseResourceInAsset = true;
};
