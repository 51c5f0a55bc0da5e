#include "platform/storage/PreferenceFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;

namespace {

using Connection = PreferenceFile::Connection;

[[noreturn]] void Fail(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    // Our statements are sound, so SQLITE_ERROR means a file of another shape.
    const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw PreferenceFile::Error(sqlite3_errmsg(database), isDamage);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(database);
        statement_.reset(statement);
    }

    void Bind(int place, int value) { sqlite3_bind_int(statement_.get(), place, value); }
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

/// What was read before an error stays in `values`.
void ReadAll(sqlite3* database, PreferenceValues& values) {
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.Step();) {
        values[rows.Text(0)] = rows.Value(1);
    }
    Statement check(database, "PRAGMA quick_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw PreferenceFile::Error(check.Text(0), true);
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
    try {
        Connect();
        ReadAll(database_.get(), values);
    } catch (const Error& error) {
        Log::Error(fmt::format("{}: {}", path_.string(), error.what()));
        if (error.isDamage) {
            SetAside();
        } else {
            ReadWithoutWriting(values);
        }
    }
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
        Execute(database, "COMMIT");
    } catch (const Error& error) {
        database_.reset();  // Closing rolls the transaction back.
        if (error.isDamage) SetAside();
        throw Error(fmt::format("{}: {}", path_.string(), error.what()), error.isDamage);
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
