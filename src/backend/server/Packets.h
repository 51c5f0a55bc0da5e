#pragma once

#include <string>

#include "backend/records/SrvInfo.h"
#include "backend/records/UserInfo.h"

// The bodies of requests and replies; docs/services.md describes the protocol.

namespace Operation {
inline constexpr std::string_view kLogin = "db/dual_login";
inline constexpr std::string_view kSetUserInfo = "db/set_did_user_info";
inline constexpr std::string_view kDeleteUser = "db/del_user";
inline constexpr std::string_view kPlayLog = "db/setInGameLog";
inline constexpr std::string_view kInitPlayLog = "db/initInGameLog";
inline constexpr std::string_view kMonthlyCount = "db/addMonthlyCountLog";
inline constexpr std::string_view kRestartSeason = "db/update_season_date";
inline constexpr std::string_view kUserInfo = "db/user_info_test";
inline constexpr std::string_view kGetByPost = "db/get";
inline constexpr std::string_view kGet = "db/getg/";
inline constexpr std::string_view kSet = "db/set";
inline constexpr std::string_view kPush = "db/push";
}  // namespace Operation

/// Any other code is a failure of the server.
namespace ReturnCode {
/// No network, no reply, or one that cannot be used.
inline constexpr int kNoReply = -1;
inline constexpr int kSuccess = 0;
/// A login of an account that the server does not know.
inline constexpr int kNoRecord = 1;
}  // namespace ReturnCode

/// The monthly counters; their names are what is sent.
enum class ADD_COUNT_TYPE {
    FirstSplash,
    FirstHome,
    FirstLevel,
    FirstGameStart,
    RouletteAD,
    JoltADStart,
    JoltADFail,
    JoltADRestart,
    BuyBoosterAD,
    MoreBubbleAD,
    OutOfBubbleAD,
    TolvaneAD,
    PiggyBankAD,
    FreeCoinAD,
    InterstitialAd,
};

struct PktLogin {
    UserInfo userInfo;
    SrvInfo srvInfo;

    /// Both parts must be there.
    void Read(const Data& data);
};

struct PathPacketBody {
    std::string path;
    /// JSON text.
    std::string data;

    PathPacketBody& SetData(std::string newPath, std::string jsn) {
        return *this = {std::move(newPath), std::move(jsn)};
    }
    void Describe(Description& d);
};

struct InGameLogBody {
    int level = 0;
    /// The shots that the level allows.
    int limit = 0;
    bool isGameStart = false;
    bool isComplete = false;
    bool isFirstPlay = false;
    int shotCount = 0;
    int score = 0;
    int starCount = 0;

    InGameLogBody& SetData(int level, bool isGameStart, bool isComplete, bool isFirstPlay, int limit,
                           int shotCount, int score) {
        return *this = {level, limit, isGameStart, isComplete, isFirstPlay, shotCount, score};
    }
    void Describe(Description& d);
};

struct AddCountLogBody {
    std::string type;
    std::string index;

    AddCountLogBody& SetData(std::string month, ADD_COUNT_TYPE counter);
    void Describe(Description& d);
};

/// "2024_3" in March 2024, on the clock of UserInfo::Now.
std::string CurrentMonthIndex();
