/*
 * Runs the service managers against a local web server and checks what they send, store and log. A
 * test usually fills in addresses and passwords through Settings, triggers a manager, waits with
 * FinishRequests, Await or StepFrames, and then reads the server's requests, the log, Preferences
 * or a data file. Steps within a test build on one another, because the managers and these stores
 * keep their state between them.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "backend/accounts/AppleSignInMgr.h"
#include "backend/companion/TolvaneEncMgr.h"
#include "backend/notifications/FirebasePushMgr.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "backend/telemetry/GoogleSheetConnector.h"
#include "backend/telemetry/Statistics.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/util/DateText.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/services/Services.h"
#include "support/NetworkTest.h"

using namespace testing;
using namespace std::chrono;

namespace {

class ServicesTest : public NetworkTest {
protected:
    // Waits for requests under way first, since one still travelling would be missing here and
    // turn up in the next call. Taking empties the server's list, so a call gives just the targets
    // since the one before.
    std::vector<std::string> TakeTargets() {
        FinishRequests();
        std::vector<std::string> targets;
        for (const auto& request : server.TakeRequests()) targets.push_back(request.target);
        return targets;
    }

    std::string DataFile(const char* name) const { return ReadFile(data.Path() / name).value_or(""); }
};

// With no addresses set, counting starts no transfer and both callbacks still come, with false.
// The event log on disk is written all the same, though clearing level 25 leaves no line in it.
TEST_F(ServicesTest, AsShippedNothingIsSent) {
    Statistics::CountEntry(Statistics::Screen::Lobby);
    AnalyticsMgr::LogEvent(AnalyticsEvent::kLevelFailure, "level", 12);
    AnalyticsMgr::LogLevelClear(25);
    AnalyticsMgr::LogLevelClear(30);
    EXPECT_FALSE(HttpTransfer::IsAnyUnderWay());
    EXPECT_EQ(DataFile("analytics.log"),
              "2026-03-02 12:00:00 LevelFailure level=12\n2026-03-02 12:00:00 Level30\n");
    EXPECT_FALSE(Await([](Completion done) { AppleSignInMgr::Get()->OnAppleSignInClick(done); }));
    EXPECT_FALSE(Await([](Completion done) {
        GoogleSheetConnector::Get()->GetRowsKeyValue(
            "Sheet", 1, 1, [done](bool isRead, const std::string&) { done(isRead); });
    }));
}

TEST_F(ServicesTest, SheetRequestsAreEncodedAndThePasswordIsNeverLogged) {
    Qel::SetLog(true);
    Settings::Set("sheet_url", server.Url("/exec"));
    Settings::Set("sheet_id", "id");
    // Sent as it stands, the ampersand would end the pass parameter. Its encoded form still
    // contains hush, so the check on the log finds either spelling.
    Settings::Set("sheet_password", "hush&hush");
    // The reply repeats the target, password included, so the log would give it away if an answer
    // were written down as it came.
    server.On("/exec", [](const WebServer::Request& request) {
        return WebServer::Reply{"bad request " + request.target};
    });
    const std::string start = "/exec?ssid=id&sheet=GatherInfo2026_3&pass=hush%26hush&action=";

    Statistics::CountEntry(Statistics::Screen::Lobby);
    EXPECT_THAT(TakeTargets(),
                UnorderedElementsAre(start + "AddCount&row=21&col=3", start + "AddCount&row=7&col=3"));
    Statistics::CountEntry(Statistics::Screen::Lobby);
    Statistics::CountRewardedAdvert(ADD_COUNT_TYPE::FreeCoinAD);
    GoogleSheetConnector::Get()->SetRow(Statistics::SheetName(), R"(["a&b"])", 2);
    EXPECT_THAT(TakeTargets(),
                UnorderedElementsAre(start + "AddCount&row=7&col=3", start + "AddCount&row=14&col=11",
                                     start + "SetRow&val1=%5B%22a%26b%22%5D&row=2"));

    // The special stages' visits go by version, their first one by month.
    Statistics::CountEntry(Statistics::Screen::SpecialStages);
    const std::string byVersion = "/exec?ssid=id&sheet=GatherInfo" +
                                  std::string(EditedBuildOption::AndroidVersion) +
                                  "&pass=hush%26hush&action=";
    EXPECT_THAT(TakeTargets(),
                UnorderedElementsAre(start + "AddCount&row=21&col=5", byVersion + "AddCount&row=7&col=5"));

    Settings::Set("sheet_url", WebServer::RefusingUrl());
    GoogleSheetConnector::Get()->ReqDataOnTheCloud("Get", "Sheet", "tag", "1");
    FinishRequests();
    EXPECT_THAT(logged, Each(Not(HasSubstr("hush"))));
}

TEST_F(ServicesTest, RemindersAreScheduledOnLeavingAndCancelledOnReturn) {
    FirebasePushMgr::Get();
    // With the clock at 12:00 and 23 h 50 min gone, a full day is reached in ten minutes, hence
    // the first reminder at 12:10.
    UserInfoMgr::UserInfo().lastDailyRecvTime = DateToText(UserInfo::Now() - 23h - 50min);
    UserInfoMgr::UserInfo().lastWheelSpinTime = DateToText(UserInfo::Now() - 13h);
    // Reads the file anew at each call and cuts day, hour and minute out of a line: "2026-03-02
    // 12:10" gives "02 12:10". The order is that of the file, not of the times.
    const auto times = [&] {
        std::vector<std::string> all;
        std::istringstream lines(DataFile("reminders.txt"));
        for (std::string line; std::getline(lines, line);) all.push_back(line.substr(8, 8));
        return all;
    };
    engine->Pause();
    EXPECT_THAT(times(), IsEmpty()) << "reminders are not switched on";
    engine->Resume(0);

    Preferences::SetInt("push_enabled", 1);
    engine->Pause();
    EXPECT_THAT(times(), ElementsAre("02 12:10", "03 00:10", "03 12:10"));
    engine->Resume(0);
    EXPECT_THAT(times(), IsEmpty());

    // On the game's clock they are due at 07:10 and 06:00, which is too early in the morning.
    engine.reset();
    EXPECT_THAT(times(), ElementsAre("02 13:10", "02 13:00"));
}

TEST_F(ServicesTest, PushMessagesAreLoggedButTheTokenIsNot) {
    Qel::SetLog(true);
    FirebasePushMgr::Get()->InitializeFirebase();
    Services::Get().messaging->tokenReceived.Invoke("secret");
    Services::Get().messaging->messageReceived.Invoke({"Hello", "", "", "", "", {{"gift", "3"}}});
    StepFrames(2);
    EXPECT_THAT(logged, IsSupersetOf({"title: Hello", "  gift: 3", "SubscribeAsync encounted an error."}));
    EXPECT_THAT(logged, Each(Not(HasSubstr("secret"))));
    EXPECT_TRUE(FirebasePushMgr::LogTaskCompletion({Messaging::Task::State::Completed}, "Task"));
}

TEST_F(ServicesTest, AnAppleSignInIsStoredAndCanBeRevoked) {
    // The quick login fails inside the call, while the full login keeps its handler until an
    // Update, so both an immediate and a delayed answer are exercised.
    struct SignsInWhenAsked final : AppleSignIn {
        void QuickLogin(Handler onOutcome) override { onOutcome({std::nullopt, "Canceled", "no account"}); }
        void Login(Handler onOutcome) override { waiting = onOutcome; }
        void Update() override {
            // The handler is taken out before it runs, so it is called once, and a Login made from
            // inside it would not be wiped. An Update with nothing waiting does nothing.
            CallIfSet(std::exchange(waiting, {}), Outcome{Credential{"01.ab.23", "to+ken"}});
        }
        Handler waiting;
    };
    Qel::SetLog(true);
    Services::Get().appleSignIn = std::make_unique<SignsInWhenAsked>();
    Settings::Set("apple_auth_base", server.Url());
    Settings::Set("apple_client_secret", "hush");
    server.On("/auth/revoke", {""});
    AppleSignInMgr& apple = *AppleSignInMgr::Get();

    EXPECT_TRUE(Await([&](Completion done) { apple.OnAppleSignInClick(done); }));
    EXPECT_TRUE(Await([&](Completion done) { apple.Revoke(done); }));
    // The plus sign must go out as %2B, since a bare one in a form body reads as a space.
    EXPECT_EQ(server.TakeRequests().at(0).body, "client_id=&client_secret=hush&token=to%2Bken");
    EXPECT_THAT(logged, Each(Not(HasSubstr("hush"))));

    EXPECT_FALSE(Await([&](Completion done) { apple.OnAppleQuickLogin(done); }));
    // The token went with the first revocation and the failed quick login brought no new one, so
    // nothing is sent. The stored ID stays, its dots turned to underscores, until the platform
    // reports the credentials revoked.
    apple.Revoke({});
    EXPECT_THAT(TakeTargets(), IsEmpty());
    EXPECT_EQ(Preferences::GetString("Apple_ID"), "01_ab_23");
    Services::Get().appleSignIn->credentialsRevoked.Invoke();
    EXPECT_FALSE(Preferences::HasKey("Apple_ID"));
}

TEST_F(ServicesTest, TheCompanionServiceIsToldTheFirstStoredAccount) {
    std::vector<std::string> opened;
    Device::AddressOpened().Add(nullptr, [&](const std::string& address) { opened.push_back(address); });
    TolvaneEncMgr& companion = *TolvaneEncMgr::Get();
    // No companion address is set yet, so this call opens nothing, and the list below holds just
    // the second call's address.
    companion.GoTolvane();
    Settings::Set("companion_web_base", "https://example.org");
    Settings::Set("companion_api_base", server.Url());
    Settings::Set("companion_csn", "5000000000");
    Preferences::SetString("Apple_ID", "a&1");
    companion.GoTolvane();
    EXPECT_THAT(opened, ElementsAre("https://example.org/QzkGame?CSN=5000000000&GSN=0&GameAccountType=4"
                                    "&GameAccountTypeID=a%261&GameMarketType=1"));

    server.On("/DailyLogin", {"ok"});
    EXPECT_TRUE(
        Await([&](Completion done) { companion.StartRoutine(companion.GetDailyLoginWebRequest(done)); }));
    // The account stands unescaped in the JSON, where the address needed a%261. The cSN is a bare
    // number, and 5000000000 does not fit 32 bits, so it needs a wider type on its way here.
    EXPECT_EQ(server.TakeRequests().at(0).body,
              R"({"cSN":5000000000,"gSN":0,"GameAccountTypeID":"a&1","GameAccountType":1})");
    EXPECT_THAT(UserInfoMgr::UserInfo().lastVaskRewardLoginDay, StartsWith("2026-03-02 21:00"));
}

}  // namespace
