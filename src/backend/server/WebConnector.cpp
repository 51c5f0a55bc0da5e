/*
 * Turns the game's requests into JSON calls and the replies into typed callbacks. Each API method
 * names an operation, writes its body and wraps the caller's callback with ReadReply or
 * ReadAcknowledgement; CallUrl then sends it to the configured server, or to LocalBackend when no
 * base address is set. Failures arrive as return codes or false, not as exceptions from reading
 * the payload. GetTextFile and DownLoadSave stand apart: they fetch from the hosting address and
 * bypass CallUrl.
 */
#include "backend/server/WebConnector.h"

#include <atomic>
#include <memory>

#include "backend/records/RecordJson.h"
#include "backend/records/SaveKeys.h"
#include "backend/server/LocalBackend.h"
#include "engine/core/Log.h"
#include "foundation/util/Qel_Utill.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

namespace {

constexpr std::string_view kDevServerKey = "devSrv";

// The identity for calls whose caller passes none. A missing account id is sent as kNoId, whereas
// Login sends just what it is given, even an empty string.
BasicPacketBody StoredIds() {
    return BasicPacketBody().SetUID(Preferences::GetString(SaveKey::kGoogleId, BasicPacketBody::kNoId),
                                    Qel_Utill::GetUniqueID(),
                                    Preferences::GetString(SaveKey::kFacebookId, BasicPacketBody::kNoId));
}

// A string payload is handed on unparsed, so empty or non-JSON data is fine there. Any other type
// is parsed, and a DataError becomes nullopt so that the callback still gets its answer.
template <class Payload>
std::optional<Payload> ReadPayload(const std::string& operation, const std::string& data) {
    if constexpr (std::same_as<Payload, std::string>) {
        return data;
    } else {
        try {
            return RecordFromText<Payload>(operation, data);
        } catch (const DataError& error) {
            Log::Error(error.what());
            return std::nullopt;
        }
    }
}

bool IsPathGiven(const std::string& path) {
    if (path.empty()) Qel::LogError("The path is empty");
    return !path.empty();
}

}  // namespace

// Empty means that LocalBackend answers. The same text is stored under kUploadedTo after an upload
// and compared at the next login, so a change in its form would make existing saves count as not
// uploaded to this server.
std::string WebConnector::ApiBase() {
    return Url::Join(Settings::Get("api_base"), "");
}

std::string WebConnector::HostedUrl(std::string_view path) {
    return Url::Join(Settings::Get("hosting_base"), path);
}

bool WebConnector::UseDevSrv() {
    return Preferences::GetInt(kDevServerKey) != 0;
}

void WebConnector::SetUseDevSrv(bool isOn) {
    Preferences::SetInt(kDevServerKey, isOn);
}

bool WebConnector::isConnected() {
    const bool isReachable = Device::IsNetworkReachable();
    if (!isReachable) Qel::LogError("The network is not reachable");
    return isReachable;
}

// LocalBackend gets the bare operation, since it compares it with the Operation names; only the
// real server gets the joined address. isPost has no effect on the local path.
void WebConnector::CallUrl(std::string_view url, std::string json, PacketHandler onRecv, bool isPost) {
    if (ApiBase().empty())
        return LocalBackend::Get()->Call(std::string(url), std::move(json), std::move(onRecv));
    Qel_Utill::Get()->CallUrl(Url::Join(ApiBase(), url), std::move(json), std::move(onRecv), {}, isPost,
                              packetCompress);
}

// Whatever happens, the receiver is called once for each packet handler call: with the server's
// code and null for an error reply, with kSuccess and the payload, or with kNoReply and null when
// there is no packet or its data cannot be read.
template <class Payload>
PacketHandler WebConnector::ReadReply(Subject subject, Reply<Payload> onRecv) {
    return [subject, onRecv](bool, const RawPacket* packet) {
        // The code is checked before the data, because an error reply need not carry a readable
        // payload. Login depends on this: kNoRecord must arrive as 1 and not turn into kNoReply,
        // which would say nothing about the account.
        if (packet && packet->returnCode != ReturnCode::kSuccess) {
            Qel::LogErrorFormat("{} error code : {}", subject.operation, packet->returnCode);
            return CallIfSet(onRecv, packet->returnCode, nullptr);
        }
        const auto payload = packet ? ReadPayload<Payload>(subject.operation, packet->data) : std::nullopt;
        // The pointer leads into a local of this handler, so a receiver that wants to keep the
        // payload has to copy it before returning.
        if (payload) return CallIfSet(onRecv, ReturnCode::kSuccess, &*payload);
        Qel::LogErrorFormat("{} error {}", subject.operation, subject.detail);
        CallIfSet(onRecv, ReturnCode::kNoReply, nullptr);
    };
}

// Reads the reply as a plain string, so only the return code decides and an empty body counts as
// success.
PacketHandler WebConnector::ReadAcknowledgement(Subject subject, Completion onComplete) {
    return ReadReply<std::string>(subject, [subject, onComplete](int code, const std::string*) {
        if (code != ReturnCode::kSuccess) Qel::LogError(subject.operation + " ");
        CallIfSet(onComplete, code == ReturnCode::kSuccess);
    });
}

// Without a network the callback runs before Login returns, so a caller must have its state ready
// before the call. An empty did asks about the social accounts alone; LocalBackend answers that
// with kNoRecord.
void WebConnector::Login(const std::string& uid, const std::string& did, const std::string& fid,
                         Reply<PktLogin> onRecv) {
    if (!isConnected()) {
        Qel::LogError("isConnected() == false");
        return CallIfSet(onRecv, ReturnCode::kNoReply, nullptr);
    }
    CallUrl(Operation::kLogin, RecordToText(BasicPacketBody().SetUID(uid, did, fid)),
            ReadReply({"Login", uid}, onRecv));
}

// The record becomes text here, so changes made while the upload is under way are not part of it.
// The uploader waits for onComplete before it sends again, so a path that dropped the callback
// would hold up all later uploads.
void WebConnector::SetUserInfo(const UserInfo& record, Completion onComplete) {
    CallUrl(Operation::kSetUserInfo, record.ToJsonString(),
            ReadAcknowledgement({"SetUserInfo", "id : " + record.UID}, onComplete));
}

// Passes on the code itself, so that the caller can tell kNoReply from a refusal by the server.
void WebConnector::DelUser(std::function<void(int)> onRecv) {
    if (!isConnected()) return CallIfSet(onRecv, ReturnCode::kNoReply);
    const BasicPacketBody ids = StoredIds();
    CallUrl(Operation::kDeleteUser, RecordToText(ids),
            ReadReply<std::string>({"DelUser", ids.UID},
                                   [onRecv](int code, const std::string*) { CallIfSet(onRecv, code); }));
}

// The reply is the bare record, without the configuration that a login brings, hence UserInfo as
// the payload.
void WebConnector::ReqUserInfo(Reply<UserInfo> onRecv) {
    const BasicPacketBody ids = StoredIds();
    CallUrl(Operation::kUserInfo, RecordToText(ids), ReadReply({"ReqUserInfo", ids.UID}, onRecv));
}

// The limit comes after the flags here but second in InGameLogBody; SetData does the reordering.
void WebConnector::SetInGameLog(int level, bool isGameStart, bool isComplete, bool isFirstPlay, int limit,
                                int shotCount, int score, Completion onComplete) {
    SetInGameLog(
        InGameLogBody().SetData(level, isGameStart, isComplete, isFirstPlay, limit, shotCount, score),
        onComplete);
}

void WebConnector::SetInGameLog(const InGameLogBody& log, Completion onComplete) {
    CallUrl(Operation::kPlayLog, RecordToText(log), ReadAcknowledgement({"setInGameLog"}, onComplete));
}

// Sends a default log body, with isPost false unlike the play log itself.
void WebConnector::InitInGameLog(Completion onComplete) {
    CallUrl(Operation::kInitPlayLog, RecordToText(InGameLogBody()),
            ReadAcknowledgement({"setInGameLog"}, onComplete), false);
}

void WebConnector::AddMonthlyCountLog(ADD_COUNT_TYPE type, Completion onComplete) {
    CallUrl(Operation::kMonthlyCount, RecordToText(AddCountLogBody().SetData(CurrentMonthIndex(), type)),
            ReadAcknowledgement({"addCountLog"}, onComplete));
}

// Under LocalBackend this only stores the new start; the season in memory changes when the
// configuration is next built.
void WebConnector::UpdateSeasonDateForTest(Completion onComplete) {
    CallUrl(Operation::kRestartSeason, "{}", ReadAcknowledgement({"UpdateSeasonDateForTest"}, onComplete));
}

// An empty path is logged and onRecv is not called at all, unlike the writes below, which report
// false.
void WebConnector::PostGetDataWithPath(const std::string& path, Reply<std::string> onRecv) {
    if (!IsPathGiven(path)) return;
    CallUrl(Operation::kGetByPost, RecordToText(PathPacketBody().SetData(path, "{}")),
            ReadReply({"ReqDataWithPath", path}, onRecv));
}

// The path travels in the query and the body stays empty. The text after the operation also means
// that LocalBackend finds no match and answers with its "needs a real server" error.
void WebConnector::GetDataWithPath(const std::string& path, Reply<std::string> onRecv) {
    if (!IsPathGiven(path)) return;
    CallUrl(fmt::format("{}?{}", Operation::kGet, Url::Query({{"path", path}})), "",
            ReadReply({"ReqDataWithPath", path}, onRecv), false);
}

void WebConnector::SeqDataWithPath(const std::string& path, const std::string& jsnData,
                                   Completion onComplete) {
    WriteWithPath(Operation::kSet, "SeqDataWithPath", {path, jsnData}, onComplete);
}

void WebConnector::PushDataWithPath(const std::string& path, const std::string& jsnData,
                                    Completion onComplete) {
    WriteWithPath(Operation::kPush, "PushDataWithPath", {path, jsnData}, onComplete);
}

// Shared by set and push, which differ only in the operation and the name used in the log.
void WebConnector::WriteWithPath(std::string_view url, const char* name, const PathPacketBody& body,
                                 Completion onComplete) {
    if (!IsPathGiven(body.path)) return CallIfSet(onComplete, false);
    CallUrl(url, RecordToText(body), ReadAcknowledgement({name, ": " + body.path}, onComplete));
}

void WebConnector::GetTextFile(const std::string& path,
                               std::function<void(std::optional<std::string>)> onComplete) {
    Qel_Utill::Get()->DownLoadText(HostedUrl(path), [onComplete](bool isLoaded, const std::string& text) {
        // nullopt marks a failed download, so a file that is there but empty can still be told
        // apart.
        CallIfSet(onComplete, isLoaded ? std::optional(text) : std::nullopt);
    });
}

// A coroutine that waits frame by frame for the download. Its parameters are taken by value
// because it goes on after the caller's arguments may be gone.
Routine WebConnector::DownLoadSave(std::string path,
                                   std::function<void(bool, const std::string&)> onComplete) {
    enum class State { Waiting, Saved, Failed };
    const std::string url = HostedUrl(path);
    const std::string localPath = Qel_Utill::UrlToLocalPath(url);
    // Shared and atomic because the download's callbacks write it on another thread while the loop
    // below polls it. A file that is already there starts as Saved, which skips both the download
    // and the wait.
    const auto state = std::make_shared<std::atomic<State>>(
        Qel_Utill::isHaveDownLoadedFile(url) ? State::Saved : State::Waiting);

    // Both run on the download's thread. The problem is read only once the state has changed.
    const auto problem = std::make_shared<std::string>();
    const auto fail = [state, problem](const std::string& message) {
        *problem = message;
        *state = State::Failed;
    };
    const auto store = [state, localPath, fail](const std::string& bytes, const std::string&) {
        try {
            // Saved is set only after the write has returned, so the caller never gets the path of
            // a file still being written. A write error has to end in Failed, or the loop would
            // wait for ever.
            Files::WriteAtomically(localPath, bytes);
            *state = State::Saved;
        } catch (const std::system_error& error) {
            fail(error.what());
        }
    };
    if (*state == State::Waiting) Qel_Utill::GetWebContentAsync(url, store, {}, fail);

    while (*state == State::Waiting) co_await NextFrame();
    if (*state == State::Failed) Log::Error(fmt::format("GetWebContentAsync fail ! {}: {}", path, *problem));
    // Called from the coroutine and not from the download's callbacks. On failure the path is
    // empty.
    CallIfSet(onComplete, *state == State::Saved, *state == State::Saved ? localPath : "");
}
