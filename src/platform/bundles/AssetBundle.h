#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codecs/Zip.h"

/// A loaded content bundle: a zip archive whose files are its assets.
class AssetBundle {
public:
    struct Asset {
        std::string path;
        std::string bytes;
    };

    /// Throws when the bytes are not a zip archive.
    AssetBundle(std::string name, std::string bytes);

    /// What an asset is usually called: its path without folders and ending, in lower case.
    static std::string ShortName(std::string_view path);

    const std::string& Name() const { return name_; }
    const std::vector<std::string>& Paths() const { return paths_; }

    /// An asset is found by its short name, file name or path, in any letter case.
    bool Contains(std::string_view assetName) const { return Find(assetName, {}) != nullptr; }
    /// The first such asset that has one of the endings; nothing when there is none or it is damaged.
    std::optional<Asset> Load(std::string_view assetName, std::span<const std::string_view> endings) const;

private:
    const std::string* Find(std::string_view assetName, std::span<const std::string_view> endings) const;

    std::string name_;
    ZipReader archive_;
    std::vector<std::string> paths_;
};

/// ASCII letters only, as names in bundles are compared.
std::string LowerCased(std::string_view text);
