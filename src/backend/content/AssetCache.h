#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "backend/content/AssetTypes.h"

/// Assets that have been looked up, by name, with a map for each type: a name that is asked for as another
/// type is looked up anew, and never answered from the entry of the first. A type that no bundle can hold
/// does not compile.
class AssetCache {
public:
    template <class T>
    bool Has(const std::string& name) const {
        return Of<T>().contains(name);
    }
    /// Null when there is no entry, or when the entry is a remembered miss.
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        const auto found = Of<T>().find(name);
        return found == Of<T>().end() ? nullptr : found->second;
    }
    /// Keeps a found asset; an entry that is there already stays.
    template <class T>
    std::shared_ptr<T> Remember(const std::string& name, std::shared_ptr<T> asset) {
        if (asset) Of<T>().emplace(name, asset);
        return asset;
    }
    /// Keeps what was found, null too, in place of what was there.
    template <class T>
    void Replace(const std::string& name, std::shared_ptr<T> asset) {
        Of<T>()[name] = std::move(asset);
    }
    void Clear() { maps_ = {}; }

private:
    template <class T>
    using Map = std::map<std::string, std::shared_ptr<T>>;

    template <class T>
    Map<T>& Of() {
        return std::get<Map<T>>(maps_);
    }
    template <class T>
    const Map<T>& Of() const {
        return std::get<Map<T>>(maps_);
    }

    std::tuple<Map<TextAsset>, Map<Template>, Map<Texture>, Map<AudioClip>> maps_;
};
