#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The SQLite database behind Preferences.
class PreferenceFile {
public:
    struct Error : std::runtime_error {
        Error(const std::string& message, bool isDamage) : runtime_error(message), isDamage(isDamage) {}
        bool isDamage;
    };
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    /// Besides the database, a second copy of all its values is kept in a file of its own, and each holds a
    /// check of its values; a damaged database gives way to the copy.
    explicit PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// All that can be read. A damaged file is set aside under another name, and a new one takes its place,
    /// with the values of the second copy when it is sound, or else with every row that could still be read.
    PreferenceValues Load();
    bool WasDamaged() const { return wasDamaged_; }
    /// The damaged file's values all came back from the second copy.
    bool WasRestored() const { return wasRestored_; }

    /// Stores the values of `keys`, and deletes those that have none: all of it, or nothing and an Error.
    /// `values` are all the values, of which the second copy is then made. A file that turns out to be
    /// damaged is set aside, and the next write begins an empty one.
    void Write(const PreferenceValues& values, const std::set<std::string>& keys, bool mustReachDisk);

    /// Where the second copy is kept.
    std::filesystem::path CopyPath() const { return path_.string() + ".copy"; }

private:
    void Connect();
    void ReadWithoutWriting(PreferenceValues& values);
    void SetAside();
    void WriteCopy(PreferenceValues values, bool mustReachDisk);

    std::filesystem::path path_;
    Connection database_{nullptr, nullptr};
    bool wasDamaged_ = false;
    bool wasRestored_ = false;
    /// The writes that the values have seen.
    int generation_ = 0;
    /// The file holds values that the game has not seen, and which a write would replace.
    bool isUnread_ = false;
};
