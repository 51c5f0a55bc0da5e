#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/scene/Component.h"

/// Hangs named values on an object.
class MetaBase final : public Component {
public:
    void AddOrUpdate(std::string_view key, std::any value) { meta[std::string(key)] = std::move(value); }
    void Remove(std::string_view key) { meta.erase(std::string(key)); }
    bool isContain(std::string_view key) const { return meta.contains(key); }

    /// The type's default for an absent key. A value of another type throws std::bad_any_cast.
    template <class T>
    T Get(std::string_view key) const {
        const auto found = meta.find(key);
        return found == meta.end() ? T{} : std::any_cast<T>(found->second);
    }

private:
    std::map<std::string, std::any, std::less<>> meta;
};
