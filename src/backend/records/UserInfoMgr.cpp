/*
 * Keeps the player's record and the server's configuration in memory and mirrors them in
 * Preferences. The first access through UserInfo() or SrvInfo() loads both; from then on callers
 * change the fields in place and call saveLocal to persist them. A changed record also raises the
 * dirty flag there, which the upload and login code reads to learn whether the server is behind.
 * The map-dependent getters and setters pick a normal or an event field by the current scene.
 */
#include "backend/records/UserInfoMgr.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/economy/CoinsSystem.h"
#include "backend/records/RecordJson.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "foundation/screens/ScreenTransition.h"
#include "platform/Preferences.h"

namespace {

struct Records {
    UserInfo userInfo;
    SrvInfo srvInfo;
    bool isLoaded = false;
};
Global<Records> records;
// These two are statics of the class and not part of the Global above, so a reset has to clear
// them by name.
const ResetHook reset{[] {
    UserInfoMgr::isRecvLogin = false;
    UserInfoMgr::loggedInAccount.reset();
}};

Records& LoadedRecords() {
    if (!records->isLoaded) UserInfoMgr::loadLocal();
    return *records;
}

/// A text that cannot be read whole is kept aside, and gives what can still be read of it.
template <class Record>
bool ReadStored(std::string_view key, Record& record) {
    // Only the progress record reports trouble to Preferences::Report; a damaged configuration is
    // just logged and set aside.
    const bool isProgress = key == SaveKey::kRecord;
    if (!Preferences::HasKey(key)) {
        // A store of which only some rows could be read may have lost the progress with the others; then the
        // player is told that it is lost, not that all that could be was restored.
        using enum Preferences::Trouble;
        if (const auto trouble = isProgress ? Preferences::TakeTrouble() : std::nullopt)
            Preferences::Report(*trouble == Damaged ? Lost : *trouble);
        return false;
    }
    const std::string text = Preferences::GetString(key);
    try {
        record = RecordFromText<Record>(std::string(key), text);
        return true;
    } catch (const DataError& error) {
        Log::Error(error.what());
        Preferences::SetAside(key);
    }
    auto salvaged = SalvageRecord<Record>(std::string(key), text);
    if (salvaged || isProgress)
        Preferences::Report(salvaged ? Preferences::Trouble::Damaged : Preferences::Trouble::Lost);
    if (!salvaged) return false;
    Log::Error(fmt::format("What could still be read of {} is kept", key));
    record = std::move(*salvaged);
    return true;
}

/// The count of a booster by the name that rewards use for it; null for any other name.
int* BoosterCount(UserInfo& user, std::string_view type) {
    // The stored key can differ from the reward's name: "RainbowJolt" is counted under "Spark", so
    // both names must stay as they are in existing saves.
    if (type == "FlashJolt") return &user.num_starting_boosters["FlashJolt"];
    if (type == "RainbowJolt") return &user.num_starting_boosters["Spark"];
    const std::string name(type);
    // A default-built UserInfo serves as the list of valid names. Without this check operator[]
    // would add an entry for any unknown name, and it would be saved with the record.
    return UserInfo().num_boosters.contains(name) ? &user.num_boosters[name] : nullptr;
}

// Takes two pointers to members and returns a reference, so one helper serves both the getters and
// the setters. The map is decided anew at each call.
template <class T>
T& OnThisMap(T UserInfo::*normal, T UserInfo::*special) {
    return UserInfoMgr::UserInfo().*(UserInfoMgr::isSpecialStage() ? special : normal);
}

}  // namespace

UserInfo& UserInfoMgr::UserInfo() {
    return LoadedRecords().userInfo;
}

SrvInfo& UserInfoMgr::SrvInfo() {
    return LoadedRecords().srvInfo;
}

bool UserInfoMgr::loadLocal() {
    // Set before reading and whatever the outcome: a missing or unreadable save is tried once, and
    // later accesses use the values in memory instead of loading again over unsaved changes.
    records->isLoaded = true;
    // Without a usable record the stored configuration is not read either.
    if (!ReadStored(SaveKey::kRecord, records->userInfo)) return false;
    ReadStored(SaveKey::kConfiguration, records->srvInfo);
    return true;
}

void UserInfoMgr::saveLocal() {
    Guarded([] {
        const std::string text = UserInfo().ToJsonString();
        // An unchanged record must not raise the dirty flag, or each save would ask for another
        // upload. The return leaves only this lambda, so the configuration below is still written.
        if (text == Preferences::GetString(SaveKey::kRecord)) return;
        // The flag goes first: if the record's write then fails, the cost is a needless upload,
        // not a change that nobody knows to send.
        Preferences::SetInt(SaveKey::kDirty, 1);
        Preferences::SetString(SaveKey::kRecord, text);
        Preferences::Save();
    });
    Guarded([] { Preferences::SetString(SaveKey::kConfiguration, SrvInfo().ToJsonString()); });
}

void UserInfoMgr::initialize() {
    UserInfo() = {};
}

bool UserInfoMgr::IsDirty() {
    return Preferences::GetInt(SaveKey::kDirty) == 1;
}

// The game scene serves both maps, so there the scene before it decides.
bool UserInfoMgr::isSpecialStage() {
    const std::string& scene = Scenes::Current();
    return scene == SceneName::kSpecialStages ||
           (scene == SceneName::kGame && ScreenTransition::PrevScene == SceneName::kSpecialStages);
}

int UserInfoMgr::NextLevel() {
    return OnThisMap(&UserInfo::next_level, &UserInfo::event_next_level);
}

void UserInfoMgr::SetNextLevel(int level) {
    OnThisMap(&UserInfo::next_level, &UserInfo::event_next_level) = level;
}

bool UserInfoMgr::UnlockedNextLevel() {
    return OnThisMap(&UserInfo::unlocked_next_level, &UserInfo::event_unlocked_next_level);
}

void UserInfoMgr::SetUnlockedNextLevel(bool unlocked) {
    OnThisMap(&UserInfo::unlocked_next_level, &UserInfo::event_unlocked_next_level) = unlocked;
}

int UserInfoMgr::LastSelectedLevel() {
    return OnThisMap(&UserInfo::last_selected_level, &UserInfo::event_last_selected_level);
}

void UserInfoMgr::SetLastSelectedLevel(int level) {
    OnThisMap(&UserInfo::last_selected_level, &UserInfo::event_last_selected_level) = level;
}

int UserInfoMgr::NextPlayLevel() {
    // The default equals the bound, so with nothing stored the test below fails and NextLevel()
    // answers, as it does for a stored special stage.
    const int stored = Preferences::GetInt(SaveKey::kNextPlayingLevel, UserInfo::kFirstSpecialStage);
    return stored < UserInfo::kFirstSpecialStage ? stored : NextLevel();
}

// Gold goes through CoinsSystem, boosters straight to their count. With save false the caller has
// to save later.
void UserInfoMgr::AddItemUserInfo(std::string_view type, int amount, bool save) {
    if (type == "Gold") {
        CoinsSystem::ShowCoinUpdateStop(true);
        CoinsSystem::BuyCoins(amount, false);
    } else if (int* count = BoosterCount(UserInfo(), type)) {
        UserInfo::WithFirstFree(*count) += amount;
    }
    if (save) saveLocal();
}
