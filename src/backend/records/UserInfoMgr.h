#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/records/SaveKeys.h"
#include "backend/records/SrvInfo.h"
#include "backend/records/UserInfo.h"
#include "platform/Completion.h"

/// Owns the player's record and the server's configuration. Changing a field saves nothing.
class UserInfoMgr {
public:
    /// The server has delivered, or taken, this player's record.
    static inline bool isRecvLogin = false;
    /// The games-platform account ("" for the device alone) of which a login in this process has had the
    /// server's answer, or of which the server has said that it holds no record. Until there is one nothing
    /// is uploaded, and then only to it: an upload could put an old save over further progress that the
    /// server holds for an account whose record the game has not read.
    static inline std::optional<std::string> loggedInAccount;

    /// Read from the local save on first use. A login replaces their values, but references stay valid.
    static ::UserInfo& UserInfo();
    static ::SrvInfo& SrvInfo();

    // The local save (UserInfoMgr.cpp)

    /// False when no usable record is stored. One that cannot be read is kept under another key.
    static bool loadLocal();
    static void saveLocal();
    /// A new record, not yet saved.
    static void initialize();
    /// Whether the local save holds a change that the server lacks.
    static bool IsDirty();

    /// On the special stages' map, or in a level entered from it.
    static bool isSpecialStage();
    /// The fields of whichever map the player is on.
    static int NextLevel();
    static void SetNextLevel(int level);
    static bool UnlockedNextLevel();
    static void SetUnlockedNextLevel(bool unlocked);
    static int LastSelectedLevel();
    static void SetLastSelectedLevel(int level);
    static int NextPlayLevel();

    /// Grants "Gold", "FlashJolt", "RainbowJolt" or a bought booster; any other name grants nothing.
    static void AddItemUserInfo(std::string_view type, int amount, bool save);

    // Uploads (UserInfoMgrUpload.cpp)

    /// The games-platform account, or "".
    static std::string GetID();
    /// Saves locally, then uploads.
    static void save(Completion onComplete = {});
    /// Saves locally, then uploads only if the server lacks something.
    static void SaveAndUploadIfDirty();
    /// Uploads, to the account of `loggedInAccount`. A player who has not won a level is not uploaded, which
    /// counts as success. Before a login has succeeded nothing is uploaded, which counts as failure, and the
    /// save stays dirty.
    static void SaveMyinfoNet(Completion onComplete = {});
    /// Saves and uploads even at level 1, so that the next login does not undo a reset of progress.
    static void SaveReset(Completion onComplete = {});

    // Logging in (UserInfoMgrLogin.cpp)

    /// Adopts the server's record, or gives the server this one when it has none.
    static void Login(Completion onComplete = {});
    /// The login at start-up. A local save with changes of its own wins unless the server's record is at a
    /// higher level. False means that the game plays on with the local save.
    static void load(Completion onComplete = {});
    /// Whether the server has a record for the stored social accounts; nothing when it did not say, because
    /// it could not be reached or its answer could not be read.
    using RecordAnswer = std::function<void(std::optional<bool>)>;
    static void isHasSocialID_DB(RecordAnswer onResult);
};
