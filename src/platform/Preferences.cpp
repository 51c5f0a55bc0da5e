/*
 * Holds the preferences in memory and writes the changed ones to a file. Set and Delete alter
 * values_ and note the key in changedKeys_; the WorkDone handler calls Commit, which passes both
 * to the file. Failed writes keep their keys and are tried again later. Trouble met on the way
 * waits until TakeTrouble fetches it.
 */
#include "platform/Preferences.h"

#include <set>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/PreferenceFile.h"

namespace {

using Preferences::Trouble;

constexpr std::string_view kFileName = "preferences.db";
constexpr double kSecondsBetweenRetries = 2;

class PreferenceStore : public Referent {
public:
    ~PreferenceStore() override { Commit(); }

    void Open(const std::filesystem::path& folder) {
        // The file goes before the lock on its folder. If taking the new lock throws, no file is
        // open and the values stay in memory.
        file_.reset();
        lock_.reset();
        lock_.emplace(folder);
        file_.emplace(folder / kFileName);
        values_ = file_->Load();
        changedKeys_.clear();
        if (file_->WasDamaged()) {
            Report(file_->WasRestored() ? Trouble::Restored : Trouble::Damaged);
            // Has the next Commit write every value that was read, not just later changes.
            MarkAllChanged();
        }
        // Opening a second time must not leave two handlers.
        Application::WorkDone().Remove(this);
        Application::WorkDone().Add(this, [this] {
            // A failed write holds off the next for two seconds, unless the game is paused.
            if (Clock::RealNow() >= nextTry_ || Application::IsPaused()) Commit();
        });
    }

    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    void Set(std::string_view key, PreferenceValue value) {
        const auto [entry, isNew] = values_.try_emplace(std::string(key));
        // A new entry holds the variant's default, which may equal the value, so a new key counts
        // as changed regardless.
        if (!isNew && entry->second == value) return;
        entry->second = std::move(value);
        changedKeys_.emplace(key);
    }

    bool Has(std::string_view key) const { return values_.contains(key); }

    void Delete(std::string_view key) {
        // The deletion goes to the file as a changed key that values_ no longer holds.
        if (values_.erase(std::string(key))) changedKeys_.emplace(key);
    }

    void DeleteAll() {
        // Must come before clear(), as it reads the keys from values_.
        MarkAllChanged();
        values_.clear();
    }

    /// The worst of what the player has not been told yet.
    void Report(Trouble news) {
        // CannotSave yields to any other news, though it stands last in the enum: Damaged followed
        // by CannotSave stays Damaged, and CannotSave followed by Restored becomes Restored.
        if (!trouble || (news != Trouble::CannotSave && (*trouble == Trouble::CannotSave || news > *trouble)))
            trouble = news;
    }

    bool mustReachDisk = false;
    std::optional<Trouble> trouble;

private:
    void MarkAllChanged() {
        for (const auto& [key, value] : values_) changedKeys_.insert(key);
    }

    /// Changes that could not be written stay pending, and go with a later transaction.
    void Commit() {
        if (!file_ || changedKeys_.empty()) return;
        try {
            Write();
        } catch (const PreferenceFile::Error& error) {
            nextTry_ = Clock::RealNow() + kSecondsBetweenRetries;
            // Only the first failure in a row is reported and logged; a write that succeeds ends
            // the row.
            if (std::exchange(isFailing_, true)) return;
            Report(Trouble::CannotSave);
            Log::Error(fmt::format("Progress cannot be saved at the moment: {}", error.what()));
        }
    }

    /// A file found damaged while writing has been set aside; all the values are here, and go to a new one.
    void Write() {
        try {
            file_->Write(values_, changedKeys_, mustReachDisk);
        } catch (const PreferenceFile::Error& error) {
            if (!error.isDamage) throw;
            Log::Error(fmt::format("{}; the values are written anew", error.what()));
            MarkAllChanged();
            file_->Write(values_, changedKeys_, mustReachDisk);
        }
        // Reached only after a successful write, so a failure leaves both the keys and
        // mustReachDisk as they were.
        changedKeys_.clear();
        mustReachDisk = isFailing_ = false;
    }

    // Declared before file_ so that it is destroyed after it.
    std::optional<FolderLock> lock_;
    std::optional<PreferenceFile> file_;
    PreferenceValues values_;
    std::set<std::string> changedKeys_;
    double nextTry_ = 0;
    bool isFailing_ = false;
};

Global<PreferenceStore> store;

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return store->Get(key, defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    store->Set(key, value);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return store->Get(key, defaultValue);
}

void Preferences::SetFloat(std::string_view key, float value) {
    store->Set(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return store->Get(key, std::string(defaultValue));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    store->Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return store->Has(key);
}

void Preferences::DeleteKey(std::string_view key) {
    store->Delete(key);
}

void Preferences::DeleteAll() {
    store->DeleteAll();
}

void Preferences::Save() {
    // Writes nothing itself: the flag waits for the next Commit that has changes.
    store->mustReachDisk = true;
}

void Preferences::Open(const std::filesystem::path& folder) {
    store->Open(folder);
}

std::optional<Trouble> Preferences::TakeTrouble() {
    return std::exchange(store->trouble, std::nullopt);
}

void Preferences::Report(Trouble trouble) {
    store->Report(trouble);
}

void Preferences::SetAside(std::string_view key) {
    std::string aside = fmt::format("{}_damaged", key);
    // For the key "save" the names tried are save_damaged, save_damaged_2, save_damaged_3 and so
    // on up to the first free one, so earlier copies stay.
    for (int number = 2; HasKey(aside); ++number) aside = fmt::format("{}_damaged_{}", key, number);
    SetString(aside, GetString(key));
    DeleteKey(key);
    Log::Error(fmt::format("The unreadable text is kept in the preference {}", aside));
}
