#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/content/AssetTypes.h"
#include "backend/content/BundleControls.h"
#include "foundation/singletons/MonoSingleton.h"
#include "platform/Completion.h"

struct AssetBundleContainer {
    std::shared_ptr<AssetBundle> ThisAssetBundle;
    std::string BundleName;
};

/// The loaded bundles, by name and by the short names of their assets.
class AssetBundleManager final : public MonoSingleton<AssetBundleManager> {
public:
    /// The control file in force.
    static inline std::optional<BundleControls> bundleControls;

    /// Of two assets with one short name, the first to be added is the one that is found.
    void AddBundle(const std::string& bundleName, std::shared_ptr<AssetBundle> bundle);
    bool IsContains(const std::string& bundleName) const { return assetBundles.contains(bundleName); }
    const AssetBundleContainer* GetAssetBundle(const std::string& bundleName) const;
    const AssetBundleContainer* GetAssetContainer(const std::string& assetName) const;
    void Clear();

    /// Has no effect: bundles carry no shaders, since everything is drawn with the game's own.
    static void RefreshShader(SceneObject&) {}

    template <class T>
    std::shared_ptr<T> GetAssetData(const std::string& assetName) const {
        return LoadFrom<T>(GetAssetContainer(assetName), assetName, Qel::LogError, "Asset 없다~ : ");
    }
    /// The name counts up to its first ".".
    template <class T>
    std::shared_ptr<T> GetAssetData(const std::string& assetName, const std::string& bundleName) const {
        const AssetBundleContainer* container = GetAssetBundle(bundleName);
        if (container)
            return LoadFrom<T>(container, assetName.substr(0, assetName.find('.')), Qel::Log,
                               "load failed! asset : ");
        Qel::Log("not found assetBundle! : " + bundleName);
        return nullptr;
    }

    /// These answer at once when no bundle can have the asset, and otherwise in a later frame.
    template <class T>
    void GetAssetDataAsync(const std::string& assetName, AssetHandler<T> onLoad) const {
        LoadLater<T>(GetAssetContainer(assetName), assetName, std::move(onLoad));
    }
    template <class T>
    void GetAssetDataAsync(const std::string& assetName, const std::string& bundleName,
                           AssetHandler<T> onLoad) const {
        LoadLater<T>(FindIndexed(assetName) ? GetAssetBundle(bundleName) : nullptr, assetName,
                     std::move(onLoad));
    }

private:
    template <class T>
    static std::shared_ptr<T> LoadFrom(const AssetBundleContainer* container, const std::string& assetName,
                                       void (*log)(std::string_view), const char* missing) {
        std::shared_ptr<T> asset = container ? LoadAsset<T>(*container->ThisAssetBundle, assetName) : nullptr;
        if (!asset) log(missing + assetName);
        return asset;
    }

    template <class T>
    static void LoadLater(const AssetBundleContainer* container, std::string assetName,
                          AssetHandler<T> onLoad) {
        if (!container) return CallIfSet(onLoad, nullptr);
        AnswerNextFrame([source = *container, assetName, onLoad] {
            CallIfSet(onLoad, LoadFrom<T>(&source, assetName, Qel::LogError, "eLoadAsync Asset 없다~ : "));
        });
    }

    const AssetBundleContainer* FindIndexed(const std::string& assetName) const;

    std::map<std::string, AssetBundleContainer> assetBundles;
    std::map<std::string, AssetBundleContainer> findPrefabAssetBundleNames;
};
