#include <string>
#include <utility>
#include <vector>

#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "foundation/EditedBuildOption.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/services/GamesPlatform.h"
#include "platform/services/Services.h"

namespace {

/// The account is the one whose record the login read. A games-platform user who has signed in since, or an
/// account that was stored since without a login that answered, is not written to: its record on the server
/// may hold progress that this one lacks.
void FillIdentity(UserInfo& user) {
    std::string id = UserInfoMgr::GetID();
    if (const auto& read = UserInfoMgr::loggedInAccount; read && *read != id) {
        Qel::LogFormat("Uploaded to the account that the login read, not to {}", id);
        id = *read;
    }
    user.SetUID(std::move(id), Device::Identifier(),
                Preferences::GetString(SaveKey::kFacebookId, UserInfo::kNoId));
    if (const auto account = Services::Get().gamesPlatform->SignedInUser()) user.Name = account->name;
    user.OS = Device::OperatingSystem();
}

/// Sends one upload at a time. Two at once could reach the server in the wrong order, and leave it with the
/// older record while the local save counts as uploaded.
class Uploader {
public:
    void Request(Completion onComplete) {
        UserInfoMgr::saveLocal();
        waiting_.push_back(std::move(onComplete));
        if (!isSending_) Send();
    }

private:
    void Send() {
        isSending_ = true;
        UserInfo& user = UserInfoMgr::UserInfo();
        FillIdentity(user);
        UserInfoMgr::saveLocal();
        WebConnector::Get()->SetUserInfo(
            user, [this, sent = user.ToJsonString(), callers = std::exchange(waiting_, {})](bool isTaken) {
                Conclude(isTaken, sent);
                if (!waiting_.empty()) Send();
                for (const Completion& caller : callers) Guarded([&] { CallIfSet(caller, isTaken); });
            });
    }

    void Conclude(bool isTaken, const std::string& sent) {
        isSending_ = false;
        Qel::Log(isTaken ? "User info saved !!" : "User info save failed !!");
        if (!isTaken || sent != Preferences::GetString(SaveKey::kRecord)) return;
        Preferences::SetInt(SaveKey::kDirty, 0);
        Preferences::SetString(SaveKey::kUploadedTo, WebConnector::ApiBase());
    }

    std::vector<Completion> waiting_;
    bool isSending_ = false;
};

Global<Uploader> uploader;

/// While the game shuts down there is no client to send with, and before a login it is not known what the
/// server holds; the local save stays dirty instead, for the next login to merge.
void Upload(Completion onComplete) {
    if (Application::IsQuitting()) return UserInfoMgr::saveLocal();
    if (!UserInfoMgr::loggedInAccount) {
        UserInfoMgr::saveLocal();
        Qel::Log("Not uploaded before a login");
        return CallIfSet(onComplete, false);
    }
    uploader->Request(std::move(onComplete));
}

}  // namespace

std::string UserInfoMgr::GetID() {
    const auto account = Services::Get().gamesPlatform->SignedInUser();
    return Preferences::GetString(SaveKey::kGoogleId, account ? account->id : "");
}

void UserInfoMgr::save(Completion onComplete) {
    saveLocal();
    SaveMyinfoNet(std::move(onComplete));
}

void UserInfoMgr::SaveAndUploadIfDirty() {
    saveLocal();
    if (IsDirty()) SaveMyinfoNet();
}

void UserInfoMgr::SaveMyinfoNet(Completion onComplete) {
    if (UserInfo().next_level > 1 || EditedBuildOption::IsDeveloper()) return Upload(std::move(onComplete));
    FillIdentity(UserInfo());
    Qel::LogError("UserInfo.next_level <= 1 !!!!!!");
    CallIfSet(onComplete, true);
}

void UserInfoMgr::SaveReset(Completion onComplete) {
    Upload(std::move(onComplete));
}
