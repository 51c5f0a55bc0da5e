#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/data/Description.h"

/// Far above any number that a table holds, and low enough that sums of them do not overflow. Each row type
/// gives the limits of its own numbers in its `Describe`, most of them from 0 to this.
inline constexpr int kLargestTableNumber = 1'000'000;

/// The base of every table's root.
struct dataBase {
    int ver = 0;

    void Describe(Description& d) { d.Field("ver", ver).Within(0, kLargestTableNumber); }
};

/// Loads the designers' tables. Once the content is patched, a table comes from the bundle "etc", or else
/// from the copy saved when a bundle last had it. Before that, and whenever a copy does not parse, it comes
/// from Resources/etc/Data/<name>.json.
class DataBase {
public:
    /// T is a record with `Describe`. Nothing when no copy can be read.
    template <class T>
    static std::optional<T> Load(const std::string& name) {
        return LoadAs<T>(name, false);
    }
    /// The same, but the saved copy counts even before the content is patched.
    template <class T>
    static std::optional<T> LoadLastKnown(const std::string& name) {
        return LoadAs<T>(name, true);
    }

private:
    template <class T>
    static std::optional<T> LoadAs(const std::string& name, bool trustsSavedCopy) {
        std::optional<T> table;
        ReadFreshest(name, trustsSavedCopy, [&](const Data& root) { table = root.As<T>(); });
        return table;
    }

    static void ReadFreshest(const std::string& name, bool trustsSavedCopy,
                             const std::function<void(const Data&)>& read);
};
