/*
 * Turns the files of a bundle into the engine's asset types, one LoadAsset specialisation for each
 * type. Texts and textures are made straight from the bytes in memory. Templates and sounds go
 * through Unpack, which writes the bytes into a temporary folder that serves as a resource root,
 * and then makes the object from its resource name.
 */
#include "backend/content/AssetTypes.h"

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/data/Template.h"
#include "engine/graphics/Texture.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTextEndings[] = {".json", ".txt", ".html", ".csv", ".xml", ".bytes"};
constexpr std::string_view kPictureEndings[] = {".png", ".jpg", ".jpeg"};

/// Templates and sounds are read by path, so those of bundles are put among the resources for this run.
struct UnpackedAssets {
    // The body runs after the folder member is constructed, so the path it registers is valid.
    UnpackedAssets() { Resources::AddRoot(folder.Path()); }
    TemporaryFolder folder;
};
Global<UnpackedAssets> unpacked;

/// T is made from a resource's path below `resourceFolder`, without the ending.
template <class T>
std::shared_ptr<T> Unpack(const AssetBundle& bundle, const std::string& assetName, const char* resourceFolder,
                          std::string_view ending) {
    const auto asset = bundle.Load(assetName, {&ending, 1});
    // The path comes out of the bundle and becomes part of a file name, so one that leaves its
    // folder is refused.
    if (!asset || !Files::StaysInside(asset->path)) return nullptr;
    // The bundle's name keeps equal paths of two bundles apart. For a/b.json in the bundle etc the
    // name is Bundles/etc/a/b, and only the file gets the ending back.
    const std::string name = (fs::path("Bundles") / bundle.Name() / asset->path).replace_extension();
    try {
        Files::WriteAtomically((unpacked->folder.Path() / resourceFolder / name) += ending, asset->bytes);
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        return nullptr;
    }
    return std::make_shared<T>(name);
}

}  // namespace

template <>
std::shared_ptr<TextAsset> LoadAsset(const AssetBundle& bundle, const std::string& assetName) {
    auto asset = bundle.Load(assetName, kTextEndings);
    return asset ? std::make_shared<TextAsset>(std::move(asset->bytes)) : nullptr;
}

template <>
std::shared_ptr<Template> LoadAsset(const AssetBundle& bundle, const std::string& assetName) {
    return Unpack<Template>(bundle, assetName, "", ".json");
}

template <>
std::shared_ptr<Texture> LoadAsset(const AssetBundle& bundle, const std::string& assetName) {
    const auto asset = bundle.Load(assetName, kPictureEndings);
    return asset ? Texture::Decode(asset->bytes) : nullptr;
}

template <>
std::shared_ptr<AudioClip> LoadAsset(const AssetBundle& bundle, const std::string& assetName) {
    return Unpack<AudioClip>(bundle, assetName, "sounds", ".wav");
}
