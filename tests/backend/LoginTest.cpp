/*
 * Plays the game's client against a scripted web server and checks what logins, uploads and their
 * failures do to the player's record. A test usually writes a local save, restarts on it, scripts
 * the replies by path and loads; then it compares the record in memory, the stored save, the dirty
 * flag and the requests received. UserInfoMgr's state is static and shared by the steps of a test,
 * so the order of restart, reply and load matters. An upload needs an answered login first, or
 * AsAfterALogin in its place. The tests at the end set no server address and check the answers
 * given locally.
 */
#include <memory>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/records/RecordJson.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/services/GamesPlatform.h"
#include "platform/services/Services.h"
#include "support/NetworkTest.h"
#include "support/servers/Certificate.h"

using namespace testing;
using Reply = WebServer::Reply;

namespace {

// Replies are scripted and requests recognised by these paths, which lie under the /api base set
// by the fixture.
const std::string kLogin = "/api/db/dual_login";
const std::string kUpload = "/api/db/set_did_user_info";
/// Coins tell the two sides' records apart.
constexpr int kLocalCoins = 111;
constexpr int kServerCoins = 222;

// The data is JSON text inside a JSON string, so a record is serialized twice: once by the caller
// and once here. Code 0 goes with success and code 1 says that the server has no record; the other
// codes used below count as failures.
std::string Packet(int code, const std::string& data = "") {
    return Json{{"returnCode", code}, {"data", data}}.dump();
}

// A complete answer: both userInfo and srvInfo have to be there for a login to succeed. The level
// decides who wins, while the coins, isDeveloper and the interval of 7 show which parts were taken
// over.
std::string LoginPacket(int level) {
    const Json record{{"next_level", level}, {"num_coins", kServerCoins}, {"isDeveloper", true}};
    return Packet(0, Json{{"userInfo", record}, {"srvInfo", {{"GameInterstitialInterval", 7}}}}.dump());
}

/// A games-platform user who is signed in, as the platform may do by itself at start-up.
struct SignedIn final : GamesPlatform {
    bool IsAvailable() const override { return true; }
    void Activate(bool) override {}
    // Completes before it returns, so no frame has to pass for it.
    void Authenticate(Completion onComplete) override { onComplete(true); }
    // The id "g-1" is the one that tests later store under kGoogleId; "Ada" is the name expected
    // in uploads.
    std::optional<GamesPlatform::User> SignedInUser() const override { return {{"g-1", "Ada"}}; }
};

// Fixture whose server accepts uploads until a test scripts another reply for them.
class LoginTest : public NetworkTest {
protected:
    LoginTest() {
        // Set before the restart, so that the game starts with this address.
        settings = {"api_base=" + server.Url("/api")};
        server.On(kUpload, {Packet(0)});
        Restart();
    }

    static UserInfo& User() { return UserInfoMgr::UserInfo(); }
    // Parses the text in Preferences, so it shows what was persisted and not what is in memory.
    static UserInfo Stored() {
        return RecordFromText<UserInfo>("stored", Preferences::GetString(SaveKey::kRecord));
    }

    /// Starts the game on such a save.
    void StartWithSave(int level, bool isDirty) {
        UserInfoMgr::initialize();
        User().next_level = level;
        User().num_coins = kLocalCoins;
        UserInfoMgr::saveLocal();
        // saveLocal marks a changed record as dirty, so the flag is set after it; the other way
        // round no clean save could be staged.
        Preferences::SetInt(SaveKey::kDirty, isDirty);
        Restart();
        // Drops what was requested so far, so that later counts cover the test's own steps alone.
        server.TakeRequests();
    }

    bool Load() { return Await(UserInfoMgr::load); }

    /// What isHasSocialID_DB answers.
    std::optional<bool> Probe() {
        // The outer optional tells whether the callback has run, the inner one holds its answer:
        // true for a record, false for none, empty for no usable answer. Assigning an empty answer
        // still fills the outer one, so the wait below ends in that case too.
        std::optional<std::optional<bool>> answer;
        UserInfoMgr::isHasSocialID_DB([&](std::optional<bool> hasRecord) { answer = hasRecord; });
        StepUntil([&] { return answer.has_value(); });
        return *answer;
    }

    /// Uploads follow a login that the server answered; these tests are about what comes after it.
    static void AsAfterALogin() { UserInfoMgr::loggedInAccount = ""; }

    // Drains all recorded requests, logins included, and keeps the uploads in order of arrival. A
    // second call therefore gives only what has come since.
    std::vector<UserInfo> TakeUploads() {
        std::vector<UserInfo> uploads;
        for (const auto& request : server.TakeRequests()) {
            if (request.path == kUpload) uploads.push_back(RecordFromText<UserInfo>("upload", request.body));
        }
        return uploads;
    }

    // Needs a test whose local record is at level 30 with kLocalCoins. The restart between the
    // checks makes the second round read the save instead of memory. It also ends the state set by
    // AsAfterALogin, so a test that goes on uploading has to call that again.
    void ExpectLocalProgressIntact() {
        EXPECT_EQ(User().next_level, 30);
        Restart();
        EXPECT_EQ(User().next_level, 30);
        EXPECT_EQ(User().num_coins, kLocalCoins);
        EXPECT_TRUE(UserInfoMgr::IsDirty());
    }
};

TEST_F(LoginTest, TheSideThatIsFurtherWinsOverADirtySave) {
    struct Case {
        int localLevel;
        bool isDirty;
        int serverLevel;
        bool localWins;
    };
    // A clean 30 loses to the server's 12, as nothing in it waits for upload. A dirty 30 beats 12,
    // a dirty 12 loses to 30, and at 12 against 12 the dirty save wins the tie.
    for (const auto& [localLevel, isDirty, serverLevel, localWins] :
         {Case{30, false, 12, false}, {30, true, 12, true}, {12, true, 30, false}, {12, true, 12, true}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", localLevel, isDirty, serverLevel));
        StartWithSave(localLevel, isDirty);
        server.On(kLogin, {LoginPacket(serverLevel)});
        EXPECT_TRUE(Load());

        EXPECT_TRUE(UserInfoMgr::isRecvLogin);
        EXPECT_EQ(User().next_level, localWins ? localLevel : serverLevel);
        EXPECT_EQ(User().num_coins, localWins ? kLocalCoins : kServerCoins);
        // Holds in all four cases: this flag comes from the server even where the local record
        // wins.
        EXPECT_TRUE(User().isDeveloper);
        // Neither side gave a count for Undo, whose default is -1; the login turns that into the
        // first three.
        EXPECT_EQ(User().num_boosters["Undo"], 3);
        EXPECT_EQ(UserInfoMgr::SrvInfo().GameInterstitialInterval, 7);
        EXPECT_FALSE(UserInfoMgr::IsDirty());
        // The bool serves as the size: one upload with the local coins when the local side wins,
        // otherwise none, and Each holds for an empty list.
        EXPECT_THAT(TakeUploads(), AllOf(SizeIs(localWins), Each(Field(&UserInfo::num_coins, kLocalCoins))));
    }
}

TEST_F(LoginTest, ANewAccountGetsTheLocalRecord) {
    // The save is clean, yet it has to be uploaded, because the server answers that it has no
    // record at all.
    StartWithSave(5, false);
    server.On(kLogin, {Packet(1)});
    EXPECT_TRUE(Load());
    EXPECT_TRUE(UserInfoMgr::isRecvLogin);

    auto requests = server.TakeRequests();
    // Asserted rather than expected, since the lines below index into the list.
    ASSERT_EQ(requests.size(), 2u);
    // With no account known, the device alone is named and the other two ids are sent as empty
    // strings.
    EXPECT_EQ(requests[0].body, R"({"UID":"","FID":"","DID":")" + Device::Identifier() + R"("})");
    EXPECT_EQ(requests[0].headers["Accept-Encoding"], "gzip");
    // Unlike the login request, the upload has a space after each colon, and its missing FID is
    // sent as "NoID".
    EXPECT_THAT(requests[1].body, AllOf(HasSubstr(R"("next_level": 5)"), HasSubstr(R"("FID": "NoID")")));
}

TEST_F(LoginTest, AFailedLoginChangesNothing) {
    // The replies fail at different stages: the HTTP status, text cut inside the JSON, a transfer
    // cut short, an answer that comes too late, a refusing code, and data that is empty,
    // incomplete, null, without content or of the wrong kind. Level 99 would beat the local 30, so
    // it would show if any part of a reply were taken over.
    const Reply failures[] = {
        {LoginPacket(99), 500},
        {LoginPacket(99).substr(0, 40)},
        {.body = LoginPacket(99), .flaw = Reply::Flaw::CutShort},
        {.body = LoginPacket(99), .delaySeconds = 3600},
        {Packet(5)},
        {Packet(0)},
        {Packet(0, R"({"userInfo": {"next_level": 99}})")},
        {Packet(0, R"({"userInfo": null, "srvInfo": {}})")},
        {Packet(0, R"({"userInfo": {}, "srvInfo": {}})")},
        {Packet(0, R"({"userInfo": {"next_level": 99}, "srvInfo": {"events": 3}})")},
    };
    // Staged once for all replies: a failed login must leave the save as it was, so each round
    // starts from what the one before left.
    StartWithSave(30, true);
    for (const Reply& reply : failures) {
        SCOPED_TRACE(reply.body);
        server.On(kLogin, reply);
        EXPECT_FALSE(Load());
        EXPECT_FALSE(UserInfoMgr::isRecvLogin);
        ExpectLocalProgressIntact();
    }
    // Neither setting lets a request reach this server: the first address refuses connections, and
    // the second setting switches the network off.
    for (const std::string& setting : {"api_base=" + WebServer::RefusingUrl(), std::string("offline=true")}) {
        server.TakeRequests();
        Settings::Assign(setting);
        EXPECT_FALSE(Load());
        EXPECT_THAT(server.TakeRequests(), IsEmpty());
        ExpectLocalProgressIntact();
    }
}

TEST_F(LoginTest, NothingIsUploadedUntilALoginHasSucceeded) {
    // A delay of three seconds is already enough for the login to be given up.
    const Reply failures[] = {
        {.body = LoginPacket(20), .delaySeconds = 3},
        {LoginPacket(20), 503},
        {Packet(0, "{not json")},
    };
    for (const Reply& failure : failures) {
        SCOPED_TRACE(failure.body);
        StartWithSave(6, true);
        server.On(kLogin, failure);
        EXPECT_FALSE(Load());
        // A level won, the lobby entered, a refill of lives: all would upload after a login.
        User().next_level = 7;
        UserInfoMgr::SaveAndUploadIfDirty();
        // save reports false, but the progress is not dropped: below, level 7 is in the stored
        // record and still dirty.
        EXPECT_FALSE(Await(UserInfoMgr::save));
        // Gives any request that was started the time to arrive, so that the empty list proves
        // that none was.
        FinishRequests();
        EXPECT_THAT(TakeUploads(), IsEmpty());
        EXPECT_TRUE(UserInfoMgr::IsDirty());
        EXPECT_EQ(Stored().next_level, 7);

        // The next login that succeeds merges: here the server is further, and its record stays.
        Restart();
        server.On(kLogin, {LoginPacket(20)});
        EXPECT_TRUE(Load());
        // The server's 20 is further than the dirty 7, so it is taken over and nothing has to be
        // uploaded.
        EXPECT_EQ(User().next_level, 20);
        EXPECT_THAT(TakeUploads(), IsEmpty());
    }
}

TEST_F(LoginTest, ASaveThatWasSetAsideIsNotUploadedOverTheServersRecord) {
    StartWithSave(6, true);
    // The text "null" holds no record, so the restart begins a new one at level 1.
    Preferences::SetString(SaveKey::kRecord, "null");
    Restart();
    server.On(kLogin, {.body = LoginPacket(6), .delaySeconds = 3});
    EXPECT_FALSE(Load());
    // Progress on the new record. Uploading this 2 would overwrite the 6 that the server still
    // holds.
    User().next_level = 2;
    UserInfoMgr::SaveAndUploadIfDirty();
    FinishRequests();
    EXPECT_THAT(TakeUploads(), IsEmpty());

    Restart();
    server.On(kLogin, {LoginPacket(6)});
    EXPECT_TRUE(Load());
    EXPECT_EQ(User().next_level, 6);
}

TEST_F(LoginTest, ASettingOutOfRangeKeepsItsDefaultAndTheRestOfTheLogin) {
    StartWithSave(6, true);
    const Json record{{"next_level", 20}, {"num_coins", kServerCoins}};
    // One bad value at each end, 0 and 1e12, next to a good one, 300: the bad ones are dropped one
    // by one, not the whole object.
    const Json configuration{
        {"GameInterstitialInterval", 7},
        {"gameConfig", {{"BubbleShootSpeed", 0}, {"NumExtraBubbles", 1e12}, {"InitialCoins", 300}}}};
    server.On(kLogin, {Packet(0, Json{{"userInfo", record}, {"srvInfo", configuration}}.dump())});
    EXPECT_TRUE(Load());
    EXPECT_EQ(User().next_level, 20);
    EXPECT_EQ(UserInfoMgr::SrvInfo().GameInterstitialInterval, 7);
    const GameConfiguration& settings = UserInfoMgr::SrvInfo().gameConfig;
    // Compared with a default-constructed configuration, so the test still holds when a default is
    // changed.
    EXPECT_EQ(settings.BubbleShootSpeed, GameConfiguration().BubbleShootSpeed);
    EXPECT_EQ(settings.NumExtraBubbles, GameConfiguration().NumExtraBubbles);
    EXPECT_EQ(settings.InitialCoins, 300);
    EXPECT_THAT(logged, Contains(HasSubstr("BubbleShootSpeed cannot be 0")));
}

// A continue, a wheel's shots or an offer of more shots that gave none would leave a paid game with nothing
// to shoot and nothing lost.
TEST_F(LoginTest, AnOfferOfNoMoreShotsKeepsItsDefault) {
    StartWithSave(6, true);
    // Zero is a number of the right kind, so it takes a check of the range to turn it down.
    const Json configuration{{"gameConfig", {{"NumExtraBubbles", 0}}}};
    server.On(kLogin,
              {Packet(0, Json{{"userInfo", Json{{"next_level", 20}}}, {"srvInfo", configuration}}.dump())});
    EXPECT_TRUE(Load());
    EXPECT_EQ(UserInfoMgr::SrvInfo().gameConfig.NumExtraBubbles, GameConfiguration().NumExtraBubbles);
    EXPECT_THAT(logged, Contains(HasSubstr("NumExtraBubbles cannot be 0")));
}

TEST_F(LoginTest, ASettingOfTheWrongKindKeepsItsDefaultAndTheRestOfTheLogin) {
    // None of these may be converted: 2.5 is not cut to 2, the text "3" is not read as 3, true
    // does not become 1, and the array is not unwrapped.
    const std::pair<std::string, Json> settings[] = {
        {"InitialCoins", 2.5},
        {"DropScore", "3"},
        {"FreeFireBallCount", true},
        {"BubbleShootSpeed", Json::array({30})},
    };
    for (const auto& [field, value] : settings) {
        SCOPED_TRACE(field);
        StartWithSave(6, true);
        const Json record{{"next_level", 20}, {"num_coins", kServerCoins}};
        // The good MoreBubblesCost sits in the same object as the bad field, to show that its
        // neighbours survive.
        const Json configuration{{"gameConfig", {{field, value}, {"MoreBubblesCost", 150}}}};
        server.On(kLogin, {Packet(0, Json{{"userInfo", record}, {"srvInfo", configuration}}.dump())});
        EXPECT_TRUE(Load());
        EXPECT_EQ(User().next_level, 20);
        const GameConfiguration& kept = UserInfoMgr::SrvInfo().gameConfig;
        EXPECT_EQ(kept.MoreBubblesCost, 150);
        EXPECT_EQ(kept.InitialCoins, GameConfiguration().InitialCoins);
        EXPECT_EQ(kept.DropScore, GameConfiguration().DropScore);
        EXPECT_EQ(kept.FreeFireBallCount, GameConfiguration().FreeFireBallCount);
        EXPECT_EQ(kept.BubbleShootSpeed, GameConfiguration().BubbleShootSpeed);
    }
}

TEST_F(LoginTest, HttpsNeedsATrustedCertificate) {
    const Certificate certificate;
    // The server is given the certificate's address, so the certificate is declared first and is
    // destroyed last.
    WebServer secure(&certificate);
    secure.On(kLogin, {LoginPacket(99)});
    // The base ends in a slash here, unlike in the fixture, and must still be joined to the same
    // login path.
    settings = {"api_base=" + secure.Url("/api/")};
    StartWithSave(30, true);
    EXPECT_FALSE(Load());
    // The connection is given up before a request is sent, so the server records none.
    EXPECT_THAT(secure.TakeRequests(), IsEmpty());
    ExpectLocalProgressIntact();

    // Once the certificate's own file is named as an authority, the same login succeeds, and the
    // server's 99 beats the local 30.
    Settings::Set("ca_file", certificate.File());
    EXPECT_TRUE(Load());
    EXPECT_EQ(Stored().next_level, 99);
}

TEST_F(LoginTest, AnUploadThatTheServerDidNotTakeStaysDirtyAndWinsLater) {
    StartWithSave(30, true);
    AsAfterALogin();
    // A refusing code, an empty body, an object without a code, and a good packet under status
    // 503: none of them counts as taken.
    for (const Reply& reply : {Reply{Packet(7)}, Reply{""}, Reply{"{}"}, Reply{Packet(0), 503}}) {
        server.On(kUpload, reply);
        EXPECT_FALSE(Await(UserInfoMgr::save)) << reply.body;
        ExpectLocalProgressIntact();
        AsAfterALogin();
    }
    server.On(kUpload, {Packet(0)});
    server.On(kLogin, {LoginPacket(12)});
    EXPECT_TRUE(Load());
    // The refused attempts may still be in the list, so only the last upload is looked at: the
    // local 30 that won over 12.
    EXPECT_EQ(TakeUploads().back().next_level, 30);
}

TEST_F(LoginTest, ASaveDuringAnUploadStaysDirty) {
    StartWithSave(29, true);
    AsAfterALogin();
    EXPECT_TRUE(Await([](Completion done) {
        // The upload carries level 29; level 30 is saved before its reply arrives. That reply must
        // not clear the dirty flag, or level 30 would never be uploaded.
        UserInfoMgr::save(done);
        User().next_level = 30;
        UserInfoMgr::saveLocal();
    }));
    ExpectLocalProgressIntact();
}

TEST_F(LoginTest, UploadsCannotOvertakeOneAnother) {
    StartWithSave(1, true);
    AsAfterALogin();
    // The delay keeps the upload of level 2 under way while levels 3 to 5 are asked for.
    server.On(kUpload, {.body = Packet(0), .delaySeconds = 0.05});
    int completed = 0;
    for (int level = 2; level <= 5; ++level) {
        User().next_level = level;
        // All four calls must report success, though only two uploads are sent: level 2 at once,
        // then one with the latest state, level 5, for the three that waited.
        UserInfoMgr::save([&](bool isTaken) { completed += isTaken; });
    }
    StepUntil([&] { return completed == 4; });
    EXPECT_THAT(TakeUploads(), ElementsAre(Field(&UserInfo::next_level, 2), Field(&UserInfo::next_level, 5)));
    EXPECT_FALSE(UserInfoMgr::IsDirty());
}

TEST_F(LoginTest, ASaveDuringTheLoginIsMerged) {
    StartWithSave(29, false);
    server.On(kLogin, {LoginPacket(29)});
    // The save is clean at 29 when the login starts. Saving level 30 before the reply arrives
    // makes it dirty and further, so the merge has to look at the record as it is when the reply
    // comes.
    EXPECT_TRUE(Await([](Completion done) {
        UserInfoMgr::load(done);
        User().next_level = 30;
        UserInfoMgr::saveLocal();
    }));
    EXPECT_EQ(User().next_level, 30);
}

TEST_F(LoginTest, ProgressMadeWithoutAServerIsNotLostToOneSetLater) {
    StartWithSave(30, true);
    // Without an address the load is answered locally: it succeeds and leaves the save clean.
    Settings::Set("api_base", "");
    EXPECT_TRUE(Load());
    EXPECT_FALSE(UserInfoMgr::IsDirty());

    Restart();
    server.On(kLogin, {LoginPacket(12)});
    EXPECT_TRUE(Load());
    // An ordinary clean save at 30 would lose to the server's 12. This one must win, because no
    // server has ever received it.
    EXPECT_EQ(User().next_level, 30);
}

TEST_F(LoginTest, LevelOneIsUploadedOnlyAsAReset) {
    AsAfterALogin();
    // A new record is at level 1. save reports success for it but sends nothing and leaves it
    // dirty; SaveReset sends the same record.
    EXPECT_TRUE(Await(UserInfoMgr::save));
    EXPECT_TRUE(UserInfoMgr::IsDirty());
    EXPECT_THAT(TakeUploads(), IsEmpty());
    EXPECT_TRUE(Await(UserInfoMgr::SaveReset));
    EXPECT_THAT(TakeUploads(), SizeIs(1));
}

TEST_F(LoginTest, OneAccountsProgressIsNotHandedToAnother) {
    // The save belongs to "first" while "second" is the account now in use, so the dirty 30 must
    // not win over 12 as it would within one account.
    Preferences::SetString(SaveKey::kSocialId, "first");
    Preferences::SetString(SaveKey::kGoogleId, "second");
    StartWithSave(30, true);
    server.On(kLogin, {LoginPacket(12)});
    EXPECT_TRUE(Load());
    EXPECT_EQ(Stored().next_level, 12);
    EXPECT_EQ(Preferences::GetString(SaveKey::kSocialId), "second");
    // Each also holds when nothing is uploaded; what matters is that no upload carries level 30.
    EXPECT_THAT(TakeUploads(), Each(Field(&UserInfo::next_level, 12)));
}

TEST_F(LoginTest, ASignedInUserIsProbedForAndNamedInUploads) {
    StartWithSave(5, true);
    AsAfterALogin();
    server.On(kLogin, {LoginPacket(12)});
    // No account id is stored yet, so the answer is false without asking the server.
    EXPECT_EQ(Probe(), false);
    EXPECT_THAT(server.TakeRequests(), IsEmpty());

    Services::Get().gamesPlatform = std::make_unique<SignedIn>();
    EXPECT_TRUE(Await(UserInfoMgr::SaveMyinfoNet));
    // The account itself is written only once a login has read it.
    EXPECT_THAT(TakeUploads(), ElementsAre(AllOf(Field(&UserInfo::UID, ""), Field(&UserInfo::Name, "Ada"))));

    Preferences::SetString(SaveKey::kGoogleId, "g-1");
    EXPECT_EQ(Probe(), true);
    // DID is left empty, so that the answer concerns the account and not the device.
    EXPECT_EQ(server.TakeRequests().at(0).body, R"({"UID":"g-1","FID":"","DID":""})");
    // The probe only asks: the level 12 in its reply is not merged.
    EXPECT_EQ(User().next_level, 5);

    // Only the server's own answer that it has no record is one; a time-out or nonsense is no answer.
    const std::pair<Reply, std::optional<bool>> answers[] = {
        {{Packet(1)}, false},
        {{.body = LoginPacket(12), .delaySeconds = 3}, std::nullopt},
        {{LoginPacket(12), 503}, std::nullopt},
        {{Packet(0, "{not json")}, std::nullopt},
    };
    for (const auto& [reply, answer] : answers) {
        server.On(kLogin, reply);
        EXPECT_EQ(Probe(), answer) << reply.body;
    }
}

TEST_F(LoginTest, AnAccountIsWrittenOnlyAfterALoginHasReadIt) {
    // The device has a record of its own; the server asks nothing of it.
    StartWithSave(5, true);
    server.On(kLogin, {Packet(1)});
    EXPECT_TRUE(Load());
    // Drops the upload that follows the answer that the server has no record.
    TakeUploads();

    // The platform signs a user in by itself, and a level is won: the login asked about the device alone, so
    // the account's record, which another device may have taken further, is left alone.
    Services::Get().gamesPlatform = std::make_unique<SignedIn>();
    User().next_level = 6;
    EXPECT_TRUE(Await(UserInfoMgr::save));
    // The account is signed in to and has a record, but the login that would read it fails.
    Preferences::SetString(SaveKey::kGoogleId, "g-1");
    server.On(kLogin, {LoginPacket(40)});
    EXPECT_EQ(Probe(), true);
    server.On(kLogin, {LoginPacket(40), 503});
    EXPECT_FALSE(Await(UserInfoMgr::Login));
    User().next_level = 7;
    EXPECT_TRUE(Await(UserInfoMgr::save));
    EXPECT_THAT(TakeUploads(),
                AllOf(SizeIs(2), Each(AllOf(Field(&UserInfo::UID, ""), Field(&UserInfo::Name, "Ada")))));

    // Once a login has read the account's record, the account is written.
    server.On(kLogin, {LoginPacket(40)});
    EXPECT_TRUE(Await(UserInfoMgr::Login));
    EXPECT_TRUE(Await(UserInfoMgr::save));
    EXPECT_THAT(TakeUploads(),
                ElementsAre(AllOf(Field(&UserInfo::UID, "g-1"), Field(&UserInfo::next_level, 40))));

    // An account of which the server has no record may be given this one.
    Preferences::SetString(SaveKey::kGoogleId, "g-2");
    server.On(kLogin, {Packet(1)});
    // This answer alone opens the way for the upload below; no login lies between them.
    EXPECT_EQ(Probe(), false);
    EXPECT_TRUE(Await(UserInfoMgr::SaveMyinfoNet));
    EXPECT_THAT(TakeUploads(), ElementsAre(Field(&UserInfo::UID, "g-2")));
}

TEST_F(LoginTest, LogsAndPathRequestsFollowTheProtocol) {
    WebConnector& client = *WebConnector::Get();
    // Action is qualified because the testing namespace has one too. The texts fix the order of
    // the fields as well as their values: starCount is sent as 0 though the call gives none, and
    // the month in "2026_3" has no leading zero. A GET has no body, so its text ends in a space.
    const std::pair<::Action, const char*> cases[] = {
        {[&] { client.SetInGameLog(4, true, false, true, 20, 3, 900); },
         R"(POST /api/db/setInGameLog {"level":4,"limit":20,"isGameStart":true,"isComplete":false,"isFirstPlay":true,"shotCount":3,"score":900,"starCount":0})"},
        {[&] { client.AddMonthlyCountLog(ADD_COUNT_TYPE::FirstHome); },
         R"(POST /api/db/addMonthlyCountLog {"type":"FirstHome","index":"2026_3"})"},
        {[&] { client.PushDataWithPath("a/b", "[1]", {}); },
         R"(POST /api/db/push {"path":"a/b","data":"[1]"})"},
        {[&] { client.GetDataWithPath("a&b", {}); }, "GET /api/db/getg/?path=a%26b "},
    };
    for (const auto& [send, expected] : cases) {
        send();
        FinishRequests();
        const auto request = server.TakeRequests().at(0);
        EXPECT_EQ(fmt::format("{} {} {}", request.method, request.target, request.body), expected);
    }
}

TEST_F(LoginTest, AHostedFileIsDownloadedOnce) {
    Settings::Set("hosting_base", server.Url());
    server.On("/docs/terms.html", {"terms"});
    std::vector<std::string> files;
    for (const char* path : {"docs/terms.html", "docs/terms.html", "docs/missing.html"}) {
        WebConnector& client = *WebConnector::Get();
        client.StartRoutine(client.DownLoadSave(path, [&](bool isSaved, const std::string& file) {
            files.push_back(isSaved ? *ReadFile(file) : "failed");
        }));
        FinishRequests();
    }
    EXPECT_THAT(files, ElementsAre("terms", "terms", "failed"));
    // Three downloads make two requests: the second is served from the file that the first one
    // saved, while the missing file is asked for.
    EXPECT_THAT(server.TakeRequests(), SizeIs(2));
}

// Sets no server address, so logins and saves are answered without any transfer.
class LocalBackendTest : public NetworkTest {};

TEST_F(LocalBackendTest, EveryEventIsThereFromTheFirstLaunchOnEveryDay) {
    UserInfoMgr::load();
    EXPECT_FALSE(HttpTransfer::IsAnyUnderWay());
    StepFrames(2);
    ASSERT_TRUE(UserInfoMgr::isRecvLogin);
    EXPECT_GT(UserInfoMgr::UserInfo().num_coins, 0);

    UserInfoMgr::UserInfo().next_level = 20;
    // Each round moves the clock on by one day, so seven rounds meet every weekday.
    for (int day = 0; day < 7; ++day, Clock::Skip(86400)) {
        // Relies on the event types being numbered without gaps from 1 up to ET_REWARDEDAD.
        for (int type = 1; type <= static_cast<int>(EVENT_TYPE::ET_REWARDEDAD); ++type) {
            EXPECT_TRUE(SrvInfo::isActivated(EVENT_TYPE{type}, true))
                << EnumName(EVENT_TYPE{type}) << " on day " << day;
        }
    }
}

TEST_F(LocalBackendTest, TheSaveIsKeptAndSeasonsFollowOneAnother) {
    EXPECT_TRUE(Await(UserInfoMgr::load));
    UserInfoMgr::UserInfo().next_level = 8;
    EXPECT_TRUE(Await(UserInfoMgr::save));
    Restart();
    EXPECT_TRUE(Await(UserInfoMgr::load));
    EXPECT_EQ(UserInfoMgr::UserInfo().next_level, 8);

    // Kept as a reference, so the checks further down see the season change without fetching it
    // again.
    const auto& season = UserInfoMgr::SrvInfo().SeasonInfo;
    EXPECT_EQ(season->SeasonStartDate + " " + season->SeasonEndDate,
              "2026-03-02 00:00:00 2026-03-16 00:00:00");
    // A season lasts fourteen days, so fifteen days later the first one is over; the next ends
    // fourteen days after 16 March, on the 30th.
    Clock::Skip(15 * 86400);
    StepFrames();
    EXPECT_EQ(season->SeasonEndDate, "2026-03-30 00:00:00");

    EXPECT_TRUE(Await([](Completion done) { WebConnector::Get()->UpdateSeasonDateForTest(done); }));
    EXPECT_TRUE(Await(UserInfoMgr::Login));
    // The test call moves the end by one day, from the 30th to the 31st, and the login after it
    // brings the new date in.
    EXPECT_EQ(season->SeasonEndDate, "2026-03-31 00:00:00");
}

}  // namespace
