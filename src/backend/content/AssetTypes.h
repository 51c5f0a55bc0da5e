#pragma once

#include <functional>
#include <memory>
#include <string>

class AssetBundle;
class AudioClip;
class Template;
class Texture;

struct TextAsset {
    std::string text;
};

template <class T>
using AssetHandler = std::function<void(std::shared_ptr<T>)>;

/// An asset of a bundle as a TextAsset, Template, Texture or AudioClip; null when it has none of that name
/// and type.
template <class T>
std::shared_ptr<T> LoadAsset(const AssetBundle& bundle, const std::string& assetName);

template <>
std::shared_ptr<TextAsset> LoadAsset(const AssetBundle& bundle, const std::string& assetName);
template <>
std::shared_ptr<Template> LoadAsset(const AssetBundle& bundle, const std::string& assetName);
template <>
std::shared_ptr<Texture> LoadAsset(const AssetBundle& bundle, const std::string& assetName);
template <>
std::shared_ptr<AudioClip> LoadAsset(const AssetBundle& bundle, const std::string& assetName);
