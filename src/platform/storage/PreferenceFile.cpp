#include "platform/storage/PreferenceFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include <fmt/format.h>
#include <sqlite3.h>
#include <zlib.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;

namespace {

using Connection = PreferenceFile::Connection;

/// The row that holds the check of all the others.
constexpr std::string_view kCheckKey = "#check";
/// The number of writes that the database, and the copy, have seen, so that a database that lost its latest
/// writes (a damaged log, or one that never reached the disk) gives way to a copy that has them.
constexpr std::string_view kGenerationKey = "#generation";
/// The copy begins with this line, then the check of the rest on a line of its own.
constexpr std::string_view kCopyHeading = "Quorble preferences, second copy\n";
constexpr size_t kCheckDigits = 8;
/// Rows that cannot be read are stepped over one at a time, up to this many.
constexpr int kMostRowsSkipped = 1000;

/// Where the header says which versions of the file format wrote the file and may read it.
constexpr std::streamoff kFormatVersionsAt = 18;

/// A header that asks for a file format newer than any that SQLite writes. This game writes only versions 1
/// and 2, so a damaged byte is the only way to it, and it makes every write fail as "read-only".
bool HasUnknownFormat(sqlite3* database) {
    const char* name = sqlite3_db_filename(database, "main");
    if (!name || !*name) return false;
    std::ifstream file(name, std::ios::binary);
    char versions[2] = {};
    file.seekg(kFormatVersionsAt).read(versions, sizeof versions);
    const auto isKnown = [](char version) { return version == 1 || version == 2; };
    return file && !(isKnown(versions[0]) && isKnown(versions[1]));
}

[[noreturn]] void Fail(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    // Our statements are sound, so SQLITE_ERROR means a file of another shape.
    const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ||
                          (code == SQLITE_READONLY && HasUnknownFormat(database));
    throw PreferenceFile::Error(sqlite3_errmsg(database), isDamage);
}

/// Every value with its key and type, in the order of the keys.
std::string Serialise(const PreferenceValues& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        const std::string written = std::visit(
            [](const auto& held) {
                if constexpr (std::same_as<std::decay_t<decltype(held)>, std::string>) {
                    return held;
                } else {
                    char digits[32];
                    return std::string(digits, std::to_chars(digits, std::end(digits), held).ptr);
                }
            },
            value);
        text +=
            fmt::format("{} {} {}\n{}\n{}\n", "ifs"[value.index()], key.size(), written.size(), key, written);
    }
    return text;
}

template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
    return std::from_chars(text.begin(), text.end(), number).ec == std::errc();
}

/// What Serialise wrote; nothing when it is not whole.
std::optional<PreferenceValues> Deserialise(std::string_view text) {
    PreferenceValues values;
    while (!text.empty()) {
        const size_t lineEnd = text.find('\n');
        if (lineEnd == std::string_view::npos || text.size() < 2) return std::nullopt;
        const std::string_view line = text.substr(2, lineEnd - 2);
        const size_t blank = line.find(' ');
        size_t keySize = 0, valueSize = 0;
        if (blank == std::string_view::npos || !ReadNumber(line.substr(0, blank), keySize) ||
            !ReadNumber(line.substr(blank + 1), valueSize) ||
            text.size() - lineEnd - 1 < keySize + valueSize + 2)
            return std::nullopt;
        const char type = text[0];
        const std::string key(text.substr(lineEnd + 1, keySize));
        const std::string_view written = text.substr(lineEnd + 2 + keySize, valueSize);
        text.remove_prefix(lineEnd + keySize + valueSize + 3);
        int whole = 0;
        float fraction = 0;
        if (type == 'i' && ReadNumber(written, whole))
            values[key] = whole;
        else if (type == 'f' && ReadNumber(written, fraction))
            values[key] = fraction;
        else if (type == 's')
            values[key] = std::string(written);
        else
            return std::nullopt;
    }
    return values;
}

/// Drafts of the copy that a crash left behind; Files::WriteAtomically names them after it, with a dot and
/// six more letters.
void RemoveDrafts(const fs::path& copy) {
    constexpr size_t kDraftLetters = 6;
    const std::string prefix = copy.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(copy.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.size() == prefix.size() + kDraftLetters)
            fs::remove(entry.path(), error);
    }
}

std::string CheckOf(std::string_view text) {
    return fmt::format("{:0{}x}", crc32(0, reinterpret_cast<const Bytef*>(text.data()), text.size()),
                       kCheckDigits);
}

/// Takes the number of writes out of the values; 0 in a file of an older game.
int TakeGeneration(PreferenceValues& values) {
    const auto found = values.find(kGenerationKey);
    if (found == values.end()) return 0;
    const int* generation = std::get_if<int>(&found->second);
    const int taken = generation ? *generation : 0;
    values.erase(found);
    return taken;
}

/// The copy, if it is there and whole.
std::optional<PreferenceValues> ReadCopy(const fs::path& path) {
    const auto text = ReadFile(path);
    if (!text) return std::nullopt;
    std::string_view rest = *text;
    const size_t checkEnd = kCopyHeading.size() + kCheckDigits + 1;
    if (!rest.starts_with(kCopyHeading) || rest.size() < checkEnd ||
        rest.substr(kCopyHeading.size(), kCheckDigits) != CheckOf(rest.substr(checkEnd))) {
        Log::Error(fmt::format("{} is damaged, and is not used", path.string()));
        return std::nullopt;
    }
    return Deserialise(rest.substr(checkEnd));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(database);
        statement_.reset(statement);
    }

    void Bind(int place, int value) { sqlite3_bind_int(statement_.get(), place, value); }
    void Bind(int place, int64_t value) { sqlite3_bind_int64(statement_.get(), place, value); }
    void Bind(int place, float value) { sqlite3_bind_double(statement_.get(), place, value); }
    void Bind(int place, const std::string& value) {
        sqlite3_bind_text64(statement_.get(), place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(statement_.get());
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) Fail(database_);
        sqlite3_reset(statement_.get());
        return false;
    }

    int64_t Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }
    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_.get(), column)) : "";
    }
    PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(statement_.get(), column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement_.get(), column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_.get(), column));
            default: return Text(column);
        }
    }

private:
    sqlite3* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database);
}

Connection Open(const fs::path& path, int flags, const char* fileSystem = nullptr) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, flags, fileSystem);
    Connection database(handle, sqlite3_close);
    if (result != SQLITE_OK) Fail(handle);
    // One process uses the file, so its log needs no shared memory, which a full disk could not provide.
    Execute(handle, "PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

/// Reads the rows in order, stepping over those that cannot be read. False when there were any.
bool ReadRows(sqlite3* database, PreferenceValues& values) {
    bool isWhole = true;
    int64_t next = INT64_MIN;
    for (int skipped = 0; skipped <= kMostRowsSkipped; ++skipped, ++next) {
        try {
            Statement rows(database,
                           "SELECT rowid, key, value FROM preferences WHERE rowid >= ? ORDER BY rowid");
            rows.Bind(1, next);
            while (rows.Step()) {
                next = rows.Integer(0) + 1;
                values[rows.Text(1)] = rows.Value(2);
            }
            return isWhole;
        } catch (const PreferenceFile::Error& error) {
            if (!error.isDamage) throw;
            isWhole = false;
        }
    }
    return false;
}

/// Rows that the walk in order could not reach may still be found by their keys.
void ReadRowsByKey(sqlite3* database, PreferenceValues& values) {
    std::vector<std::string> keys;
    try {
        for (Statement index(database,
                             "SELECT key FROM preferences INDEXED BY sqlite_autoindex_preferences_1");
             index.Step();)
            keys.push_back(index.Text(0));
    } catch (const PreferenceFile::Error&) {
    }
    for (const std::string& key : keys) {
        if (values.contains(key)) continue;
        try {
            Statement row(database, "SELECT value FROM preferences WHERE key = ?");
            row.Bind(1, key);
            if (row.Step()) values[key] = row.Value(0);
        } catch (const PreferenceFile::Error&) {
        }
    }
}

/// All the rows that can be read go into `values`; throws a damage Error when there were others.
void ReadAll(sqlite3* database, PreferenceValues& values) {
    if (!ReadRows(database, values)) {
        ReadRowsByKey(database, values);
        throw PreferenceFile::Error("some rows cannot be read", true);
    }
    Statement check(database, "PRAGMA quick_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw PreferenceFile::Error(check.Text(0), true);
}

/// Takes the check out of the values, and tells whether it is missing (as in a file of an older game) or
/// fits.
bool TakeCheck(PreferenceValues& values) {
    const auto found = values.find(kCheckKey);
    if (found == values.end()) return true;
    const std::string* check = std::get_if<std::string>(&found->second);
    const std::string expected = check ? *check : "";
    values.erase(found);
    return expected == CheckOf(Serialise(values));
}

/// A URI that opens the file as one that nobody can change.
std::string ImmutableUri(const fs::path& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path.string()) uri += fmt::format("%{:02x}", byte);
    return uri + "?immutable=1";
}

}  // namespace

PreferenceValues PreferenceFile::Load() {
    PreferenceValues values;
    std::error_code error;
    const bool existed = fs::exists(path_, error);
    bool isReadWhole = false;
    try {
        Connect();
        ReadAll(database_.get(), values);
        generation_ = TakeGeneration(values);
        if (!TakeCheck(values)) throw Error("the values do not match their check", true);
        isReadWhole = existed;
    } catch (const Error& error) {
        Log::Error(fmt::format("{}: {}", path_.string(), error.what()));
        if (error.isDamage) {
            SetAside();
        } else {
            ReadWithoutWriting(values);
        }
    }
    values.erase(std::string(kCheckKey));
    values.erase(std::string(kGenerationKey));
    if (isUnread_) return values;

    RemoveDrafts(CopyPath());
    auto copy = ReadCopy(CopyPath());
    const int copyGeneration = copy ? TakeGeneration(*copy) : 0;
    if (copy && isReadWhole && copyGeneration > generation_) {
        Log::Error(fmt::format("{} has lost writes that its copy has", path_.string()));
        SetAside();
        if (isUnread_) return values;
    }
    generation_ = std::max(generation_, copyGeneration);
    // A database that is gone while its copy is there was lost, and comes back as one that was damaged.
    if (copy && (wasDamaged_ || !existed)) {
        Log::Error(fmt::format("The values of {} come back from {}", path_.string(), CopyPath().string()));
        wasDamaged_ = wasRestored_ = true;
        return std::move(*copy);
    }
    // The copy may lag one write behind, after a crash between the two.
    if (!wasDamaged_ && copy != values) WriteCopy(values, false);
    return values;
}

void PreferenceFile::Write(const PreferenceValues& values, const std::set<std::string>& keys,
                           bool mustReachDisk) {
    if (isUnread_) throw Error(path_.string() + " could not be read, and is left as it is", false);
    if (!database_) Connect();
    sqlite3* database = database_.get();
    try {
        Execute(database, mustReachDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
        Execute(database, "BEGIN");
        Statement put(database, "REPLACE INTO preferences VALUES (?, ?)");
        Statement remove(database, "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement& statement = found == values.end() ? remove : put;
            statement.Bind(1, key);
            if (found != values.end())
                std::visit([&](const auto& value) { put.Bind(2, value); }, found->second);
            statement.Step();
        }
        // The statement reads the texts only when it steps, so they must outlive the binding.
        const std::string checkKey(kCheckKey);
        const std::string check = CheckOf(Serialise(values));
        put.Bind(1, checkKey);
        put.Bind(2, check);
        put.Step();
        const std::string generationKey(kGenerationKey);
        put.Bind(1, generationKey);
        put.Bind(2, generation_ + 1);
        put.Step();
        Execute(database, "COMMIT");
        ++generation_;
    } catch (const Error& error) {
        database_.reset();  // Closing rolls the transaction back.
        if (error.isDamage) SetAside();
        throw Error(fmt::format("{}: {}", path_.string(), error.what()), error.isDamage);
    }
    WriteCopy(values, mustReachDisk);
}

void PreferenceFile::WriteCopy(PreferenceValues values, bool mustReachDisk) {
    values[std::string(kGenerationKey)] = generation_;
    const std::string text = Serialise(values);
    try {
        Files::WriteAtomically(CopyPath(), fmt::format("{}{}\n{}", kCopyHeading, CheckOf(text), text),
                               Files::Readers::OwnerOnly, mustReachDisk);
    } catch (const std::system_error& error) {
        // The database holds the values; only the safeguard is missing, until the next write.
        Log::Error(fmt::format("The second copy cannot be written: {}", error.what()));
    }
}

void PreferenceFile::Connect() {
    // The save holds the device's identifier. SQLite gives its log files the database's own permissions.
    if (!Files::MakeOwnerOnly(path_)) Log::Warning(path_.string() + " cannot be kept from other users");
    Connection database = Open(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Execute(database.get(),
            "PRAGMA journal_mode = WAL;"
            "PRAGMA wal_autocheckpoint = 100;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    database_ = std::move(database);
}

void PreferenceFile::ReadWithoutWriting(PreferenceValues& values) {
    database_.reset();
    std::error_code error;
    if (fs::file_size(path_, error) == 0 || error == std::errc::no_such_file_or_directory) return;
    try {
        const bool hasLog = fs::exists(path_.string() + "-wal", error);
        const Connection database = hasLog
                                        ? Open(path_, SQLITE_OPEN_READONLY, "unix-none")
                                        : Open(ImmutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        ReadAll(database.get(), values);
    } catch (const Error&) {
        isUnread_ = true;
    }
}

void PreferenceFile::SetAside() {
    database_.reset();
    wasDamaged_ = true;
    const fs::path aside = Files::UnusedName(path_.string() + ".damaged");
    std::error_code error;
    fs::rename(path_, aside, error);
    isUnread_ = static_cast<bool>(error);
    if (isUnread_) return;
    fs::rename(path_.string() + "-wal", aside.string() + "-wal", error);
    Log::Error(fmt::format("The damaged file is kept as {}", aside.string()));
}
