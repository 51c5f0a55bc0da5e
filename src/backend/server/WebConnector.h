#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/server/Packets.h"
#include "foundation/net/RawPacket.h"
#include "foundation/singletons/MonoSingleton.h"
#include "platform/Completion.h"

/// The client of the game's server. Without an `api_base` setting, LocalBackend answers in its place. Nothing
/// is retried, and no local state is changed here. Callbacks may be empty.
class WebConnector final : public MonoSingleton<WebConnector> {
public:
    using ADD_COUNT_TYPE = ::ADD_COUNT_TYPE;
    /// A ReturnCode, and what came with it: null unless the code is success.
    template <class Payload>
    using Reply = std::function<void(int code, const Payload*)>;

    static constexpr bool packetCompress = true;

    static std::string ApiBase();
    /// The address of something on the hosting site ("bundle"); empty when no site is set.
    static std::string HostedUrl(std::string_view path);
    static bool UseDevSrv();
    static void SetUseDevSrv(bool isOn);
    /// Asks the device, not the server.
    static bool isConnected();

    void CallUrl(std::string_view url, std::string json, PacketHandler onRecv, bool isPost = true);

    void Login(const std::string& uid, const std::string& did, const std::string& fid,
               Reply<PktLogin> onRecv);
    void SetUserInfo(const UserInfo& record, Completion onComplete);
    void DelUser(std::function<void(int code)> onRecv);
    void ReqUserInfo(Reply<UserInfo> onRecv);

    void SetInGameLog(int level, bool isGameStart, bool isComplete, bool isFirstPlay, int limit,
                      int shotCount, int score, Completion onComplete = {});
    void SetInGameLog(const InGameLogBody& log, Completion onComplete = {});
    void InitInGameLog(Completion onComplete = {});
    void AddMonthlyCountLog(ADD_COUNT_TYPE type, Completion onComplete = {});
    void UpdateSeasonDateForTest(Completion onComplete = {});

    /// With an empty path these two never answer.
    void PostGetDataWithPath(const std::string& path, Reply<std::string> onRecv);
    void GetDataWithPath(const std::string& path, Reply<std::string> onRecv);
    void SeqDataWithPath(const std::string& path, const std::string& jsnData, Completion onComplete);
    void PushDataWithPath(const std::string& path, const std::string& jsnData, Completion onComplete);

    /// A file of the hosting site.
    void GetTextFile(const std::string& path, std::function<void(std::optional<std::string>)> onComplete);
    /// Brings a file of the hosting site into the download cache, and tells where it is.
    Routine DownLoadSave(std::string path,
                         std::function<void(bool, const std::string& localPath)> onComplete);

private:
    /// What the log calls an operation, and what it was about.
    struct Subject {
        std::string operation;
        std::string detail{};
    };

    template <class Payload>
    static PacketHandler ReadReply(Subject subject, Reply<Payload> onRecv);
    static PacketHandler ReadAcknowledgement(Subject subject, Completion onComplete);
    void WriteWithPath(std::string_view url, const char* name, const PathPacketBody& body,
                       Completion onComplete);
};
