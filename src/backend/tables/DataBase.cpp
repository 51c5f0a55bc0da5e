/*
 * Finds a table's text in up to three places and passes the parsed root to the caller's reader,
 * stopping at the first copy that is read without a DataError. Patched text that reads well is
 * also written to Preferences, where it becomes the saved copy of later runs.
 */
#include "backend/tables/DataBase.h"

#include "backend/content/ResourceDB.h"
#include "backend/records/RecordJson.h"
#include "engine/core/Log.h"
#include "foundation/util/Qel_Utill.h"
#include "platform/Preferences.h"

namespace {

// Only a DataError counts as failure; other exceptions pass through to the caller.
bool Succeeds(const std::function<void()>& reading, LogLevel levelOfFailure) {
    try {
        reading();
        return true;
    } catch (const DataError& error) {
        Log::Write(levelOfFailure, error.what());
        return false;
    }
}

}  // namespace

void DataBase::ReadFreshest(const std::string& name, bool trustsSavedCopy,
                            const std::function<void(const Data&)>& read) {
    const auto readCopy = [&](const char* origin, const std::string& text) {
        // The reader runs inside the guarded call, so text that parses but breaks a row's limits
        // is rejected too.
        const auto checkAndRead = [&] { read(ParseForeignObject(origin + name, text).Root()); };
        return Succeeds(checkAndRead, LogLevel::Error);
    };

    if (ResourceDB::IsLoadedAssets()) {
        const auto patched = ResourceDB::GetTextData(name, BundleName::kTables);
        if (patched && readCopy("The patched ", patched->text))
            return Preferences::SetString(name, patched->text);
        if (!patched) Qel::LogError("ast == null : " + name);
    }

    // An empty string stands for no saved copy, and also for one that may not be used yet.
    const std::string saved =
        ResourceDB::IsLoadedAssets() || trustsSavedCopy ? Preferences::GetString(name) : "";
    if (!saved.empty()) {
        Qel::LogError("Use saved  : " + name);
        if (readCopy("The saved ", saved)) return;
    }

    Qel::Log("Use in apk : " + name);
    const std::string path = "etc/Data/" + name;
    const auto builtIn = Qel_Utill::LoadTextAsset(path);
    if (builtIn && Succeeds([&] { read(Document::Parse(path, *builtIn).Root()); }, LogLevel::Fault)) return;
    Qel::LogError("The table cannot be found : " + name);
}
