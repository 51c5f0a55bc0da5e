// What belongs to one player: the record, the server's replies and the settings file.

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/records/RecordJson.h"
#include "backend/records/SaveKeys.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/Packets.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/TemporaryFolder.h"
#include "foundation/net/ReadPacket.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Tour.h"
#include "platform/Device.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "support/servers/WebServer.h"

namespace {

/// A player to whom every feature is open.
std::string SeasonedRecord() {
    UserInfo user;
    user.next_level = 30;
    user.num_coins = 5000;
    user.num_lives = 2;
    user.next_life_time = "-8584291552854775808";
    user.PiggyBankCoin = 400;
    user.level_stars = {{"1_", 3}, {"28_", 2}, {"29_", 1}};
    user.level_scores = {{"1_", 900}};
    user.PurchaseList = {{"coins"}};
    user.received_free_rewards = user.received_premium_rewards = {true, false};
    // These times lie shortly before noon on 2 March 2026, the moment at which QuietEngine stops
    // the clock for readers.
    user.lastDailyRecvTime = user.lastWheelSpinTime = user.lastLoginTime = "2026-03-01 01:00:00";
    user.treasurehunt_time = user.lastRewardADTime = "2026-03-02 06:00:00";
    return user.ToJsonString();
}

// Takes the input through two rounds of reading and saving. The second result is compared with the
// first, not with the input, whose layout may differ from the saved form. A difference throws a
// logic_error, which Refusal does not catch, so it counts as a finding and not as a refusal.
void ReadRecord(const std::string& input) {
    const std::string saved = RecordFromText<UserInfo>("The record", input).ToJsonString();
    if (RecordFromText<UserInfo>("The record", saved).ToJsonString() != saved)
        throw std::logic_error("The record changes when it is saved and read again");
}

void PlayRecord(const std::string& input) {
    const TemporaryFolder data;
    {
        // This engine only stores the input as the saved record. Its scope ends before the driver
        // starts, so the game under test finds the record as if left by an earlier run.
        const Engine earlierRun;
        Preferences::Open(data.Path());
        Preferences::SetString(SaveKey::kRecord, input);
    }
    DriverOptions options = TourOptions(input);
    options.game.dataFolder = data.Path();
    Driver driver(options);
    driver.WaitUntil([] { return UserInfoMgr::isRecvLogin; }, "the built-in backend's login");
    Tour(driver);
}

// The login is dumped to a text and placed inside the reply as a string, so the seed is JSON
// within JSON. The mutator's NestedJson reaches into such texts. The second seed is a reply that
// reports an error and has no data.
std::vector<std::string> ReplySeeds() {
    SrvInfo configuration = Document::Load("LiveOps.json").Root().As<SrvInfo>();
    // The season runs from 23 February to 9 March, around the readers' fixed date of 2 March.
    configuration.SeasonInfo = {"2026-02-23 00:00:00", "2026-03-09 00:00:00"};
    configuration.dataVer = {{"BoxInfo", 2}};
    const Json login{{"userInfo", Json::parse(SeasonedRecord())},
                     {"srvInfo", Json::parse(configuration.ToJsonString())}};
    return {Json{{"returnCode", 0}, {"data", login.dump()}}.dump(),
            R"({"returnCode": 1, "data": null, "errorMessage": "no record"})"};
}

// Unpacks the outer reply first and then the login inside its data. A missing packet becomes a
// DataError, so it is a refusal.
void ReadReply(const std::string& input) {
    const std::optional<RawPacket> packet = ReadPacket(input);
    if (!packet) throw DataError("The reply holds no packet");
    const auto login = RecordFromText<PktLogin>("The login", packet->data);
    // The answers are dropped; the calls matter only for what they throw or log on odd event data.
    for (const SrvEvent& event : login.srvInfo.events) event.isActivated();
    login.srvInfo.ToJsonString();
}

void PlayReply(const std::string& input) {
    // Declared before the driver, so the server outlives the game that calls it.
    WebServer server;
    server.On("/" + std::string(Operation::kLogin), WebServer::Reply{.body = input});
    DriverOptions options = TourOptions(input);
    options.game.settings = {"api_base=" + server.Url()};
    Driver driver(options);
    Tour(driver);
}

void ReadSettings(const std::string& input) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(Folders::Config() / "settings.json") << input;
    Settings::LoadUserFile();
    Device::IsNetworkReachable();
}

}  // namespace

// One seed is a record with much filled in, the other that of a brand-new player.
const FuzzTarget kRecordTarget{"record",
                               [] {
                                   return std::vector{SeasonedRecord(), UserInfo().ToJsonString()};
                               },
                               ReadRecord, PlayRecord};

const FuzzTarget kReplyTarget{"reply", ReplySeeds, ReadReply, PlayReply};

// It is not played: the game would call whatever addresses the fuzzer makes up.
const FuzzTarget kSettingsTarget{"settings", [] { return std::vector{*Resources::Read("settings.json")}; },
                                 ReadSettings};
