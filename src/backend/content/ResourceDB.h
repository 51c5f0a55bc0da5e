#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/content/AssetBundleManager.h"
#include "engine/data/Template.h"

/// Patches the game's content from downloadable bundles, and looks things up in them. Nobody waits for the
/// patch: until it has completed every lookup gives null, and callers use what is built in.
class ResourceDB final : public MonoSingleton<ResourceDB> {
public:
    template <class T>
    using NamedAssetHandler = std::function<void(const std::string& name, std::shared_ptr<T>)>;

    // Patching (ResourceDBPatching.cpp)

    /// Starts the patch from the bundle area at `baseUrl`, a URL or a local path; with none there is no
    /// patch. The usual one is `WebConnector::HostedUrl("bundle")`.
    static void Download(const std::string& baseUrl);
    static bool IsLoadedAssets();
    static void SetIsLoadedAssets(bool isLoaded);
    /// While a patch is under way. It ends in a completion, an error, or in silence when it stops for good.
    static bool IsPatching();

    /// From 0 to 1, and as "2 / 5".
    static float LoadingPrgs();
    static std::string LoadingPrgsPage();
    /// The patch's state, as a term.
    static std::string LoadingMsg() { return Get()->progress_.message; }
    /// Empty unless a transfer has failed.
    static std::string WwwError() { return Get()->progress_.wwwError; }
    static std::string GetUrl(const std::string& bundleName) { return Get()->downBaseUrl + bundleName; }

    static bool isLoadedAssetBundle(const std::string& bundleName, bool checkVer);
    /// Loads a bundle on request. With a `timeOutProcess`, being offline or a stall ends the load.
    Routine DownLoadOneAssetBundle(std::string bundleName, std::function<void(float)> onProgress = {},
                                   Action timeOutProcess = {});

    static void ClearFlag();
    /// Forgets everything that was ever patched.
    static void CacheClear();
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

    // These keep what they find in a cache, by name.

    template <class T>
    static std::shared_ptr<T> GetPrefabInBundle(const std::string& assetName, const std::string& bundleName) {
        if (!IsPreparedAssets(assetName)) return nullptr;
        if (auto cached = Cached<T>(assetName)) return cached;
        auto asset = Remember(assetName, Registry().GetAssetData<T>(assetName, bundleName));
        if (!asset) Qel::LogWarning("prefab is null = " + assetName);
        return asset;
    }
    template <class T>
    static void GetPrefabAsyncInBundle(const std::string& assetName, NamedAssetHandler<T> onLoad) {
        if (!IsPreparedAssets(assetName)) return CallIfSet(onLoad, assetName, nullptr);
        if (auto cached = Cached<T>(assetName)) return CallIfSet(onLoad, assetName, cached);
        Registry().GetAssetDataAsync<T>(assetName, [assetName, onLoad](std::shared_ptr<T> asset) {
            CallIfSet(onLoad, assetName, Remember(assetName, std::move(asset)));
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

    static bool IsPreLoadingPrefab(const std::string& name) { return Get()->ms_CacheResource.contains(name); }
    static void ClearAssetCache() { Get()->ms_CacheResource.clear(); }
    static bool UseResourceInAsset() { return Get()->m_isUseResourceInAsset; }
    static void SetUseResourceInAsset(bool isOn) { Get()->m_isUseResourceInAsset = isOn; }

private:
    struct Progress {
        /// The number of the bundle that is being loaded, and of all that are to be.
        int curValue = 0;
        int maxValue = 0;
        /// Of that one bundle.
        float DataPrgs = 0;
        std::string message;
        std::string wwwError;
    };

    Routine Patch();
    Routine ReadControlFile();
    bool ParseControlFile();
    Routine LoadBundles(std::vector<BundleContent> bundles);
    Routine LoadBundle(BundleContent bundle, std::function<void(float)> onProgress, bool canTimeOut);
    void CompletePatch();

    static AssetBundleManager& Registry() { return *AssetBundleManager::Get(); }

    template <class T>
    static std::shared_ptr<T> Cached(const std::string& name) {
        const auto& cache = Get()->ms_CacheResource;
        const auto found = cache.find(name);
        const auto* asset =
            found == cache.end() ? nullptr : std::any_cast<std::shared_ptr<T>>(&found->second);
        return asset ? *asset : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> Remember(const std::string& name, std::shared_ptr<T> asset) {
        if (asset) Get()->ms_CacheResource.emplace(name, asset);
        return asset;
    }

    bool loadedAssets = false;
    /// A patch is running, or has stopped for good.
    bool startDowndLoad = false;
    RoutineHandle patch_;
    std::string downBaseUrl;
    /// The text of the control file that is being applied.
    std::optional<std::string> bundleStr;
    Progress progress_;

    std::map<std::string, std::any> ms_CacheResource;
    bool m_isUseResourceInAsset = true;
};
