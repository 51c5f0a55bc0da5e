#include "backend/records/RecordJson.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace {

void GiveStartingUndos() {
    UserInfo::WithFirstFree(UserInfoMgr::UserInfo().num_boosters["Undo"]);
}

BasicPacketBody& FillStoredIdentity() {
    return UserInfoMgr::UserInfo().SetUID(Preferences::GetString(SaveKey::kGoogleId), Device::Identifier(),
                                          Preferences::GetString(SaveKey::kFacebookId));
}

void Adopt(const PktLogin& login) {
    UserInfoMgr::UserInfo() = login.userInfo;
    UserInfoMgr::SrvInfo() = login.srvInfo;
    UserInfoMgr::isRecvLogin = true;

    if (const std::string account = UserInfoMgr::GetID(); !account.empty()) {
        // Saving now keeps the merge from handing one account's progress to another.
        if (Preferences::GetString(SaveKey::kSocialId, account) != account) {
            Qel::Log("다른 아이디로 로그인 했다.!!!");
            UserInfoMgr::saveLocal();
        }
        Preferences::SetString(SaveKey::kSocialId, account);
    }
    GiveStartingUndos();
}

/// An upload to some other server, the built-in one included, says nothing about what this one holds.
bool HasLocalChanges() {
    const std::string server = WebConnector::ApiBase();
    return Preferences::HasKey(SaveKey::kRecord) &&
           (UserInfoMgr::IsDirty() || Preferences::GetString(SaveKey::kUploadedTo, server) != server);
}

/// The record in use is the server's.
void MergeLocalSave(const Completion& onComplete) {
    UserInfo& inUse = UserInfoMgr::UserInfo();
    UserInfo local =
        RecordFromText<UserInfo>("The local save", Preferences::GetString(SaveKey::kRecord, "{}"));
    if (local.next_level < inUse.next_level) {
        Qel::LogError("저장된 데이터가 있지만 서버 데이터가 더진행한 상황  이상해..???");
        UserInfoMgr::saveLocal();
        Preferences::SetInt(SaveKey::kDirty, 0);
        Preferences::SetString(SaveKey::kUploadedTo, WebConnector::ApiBase());
        return CallIfSet(onComplete, true);
    }
    Qel::LogFormat("저장된 데이터가 서버데이터보다 더 진행을 많이 했다. 로컬 데이터 저장!! {}",
                   local.next_level);
    local.isDeveloper |= inUse.isDeveloper;
    inUse = std::move(local);
    GiveStartingUndos();
    UserInfoMgr::SaveMyinfoNet(onComplete);
}

}  // namespace

void UserInfoMgr::Login(Completion onComplete) {
    const BasicPacketBody ids = FillStoredIdentity();
    const auto onRecv = [onComplete, account = ids.UID](int code, const PktLogin* login) {
        if (code == ReturnCode::kNoRecord || login) loggedInAccount = account;
        if (code == ReturnCode::kNoRecord) {
            return SaveMyinfoNet([onComplete](bool isCreated) {
                isRecvLogin |= isCreated;
                CallIfSet(onComplete, isCreated);
            });
        }
        if (login) Adopt(*login);
        CallIfSet(onComplete, login != nullptr);
    };
    WebConnector::Get()->Login(ids.UID, ids.DID, ids.FID, onRecv);
}

void UserInfoMgr::load(Completion onComplete) {
    UserInfo();  // Its first use sets a damaged save aside.
    Login([onComplete, hadLocalChanges = HasLocalChanges()](bool isLoggedIn) {
        // The game runs on while it waits for the answer, and may have saved since.
        if (isLoggedIn && (hadLocalChanges || HasLocalChanges())) return MergeLocalSave(onComplete);
        CallIfSet(onComplete, isLoggedIn);
    });
}

void UserInfoMgr::isHasSocialID_DB(RecordAnswer onResult) {
    const BasicPacketBody ids = FillStoredIdentity();
    if (ids.UID.empty() && ids.FID.empty()) {
        CallIfSet(onResult, false);
        return Qel::LogError("UserInfo.UID == '' && UserInfo.FID == ''");
    }
    const auto onRecv = [onResult, account = ids.UID](int code, const PktLogin* login) {
        // Only the server's own "no record" is one; silence or nonsense says nothing about the account.
        if (login) return CallIfSet(onResult, true);
        // Nothing of such an account can be lost, once the device's own record has been read.
        if (code == ReturnCode::kNoRecord && loggedInAccount) loggedInAccount = account;
        CallIfSet(onResult, code == ReturnCode::kNoRecord ? std::optional(false) : std::nullopt);
    };
    WebConnector::Get()->Login(ids.UID, "", ids.FID, onRecv);
}
