/*
 * Builds the companion service's addresses and requests from the settings and the player's current
 * account. DailyLoginWebRequest answers false without touching the network, while
 * GetDailyLoginWebRequest posts the login and waits for the reply. Toasts are handed to a backend
 * hook, and pages and the app to the device.
 */
#include "backend/companion/TolvaneEncMgr.h"

#include "backend/BackendHooks.h"
#include "backend/records/RecordJson.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/core/Log.h"
#include "foundation/util/DateText.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/net/Http.h"

namespace {

constexpr TransferLimits kDailyLoginLimits{Transfer::kBackendReply.largestBody, 3};

struct GameAccount {
    int kind;
    std::string id;
};

// The table's order is the priority: with both a Facebook and a Google id stored, Facebook's is
// returned with kind 5. Only the key's presence is tested. With none stored, the device's
// identifier stands in, with the default type.
GameAccount CurrentAccount() {
    constexpr std::pair<std::string_view, int> kKinds[] = {
        {SaveKey::kFacebookId, 5}, {SaveKey::kGoogleId, 3}, {SaveKey::kAppleId, 4}};
    for (const auto& [key, kind] : kKinds) {
        if (Preferences::HasKey(key)) return {kind, Preferences::GetString(key)};
    }
    return {TolvaneEncMgr::gameAccountType, Device::Identifier()};
}

// Text that does not begin with a number gives 0 and raises no error.
int64_t SerialNumber(const char* setting) {
    return std::atoll(Settings::Get(setting).c_str());
}

// The defaults are read each time one is built, so every request carries the settings and account
// of that moment. The names given to Field label the values in the body, so renaming one changes
// what the service receives.
struct DailyLogin {
    int64_t cSN = SerialNumber("companion_csn");
    int64_t gSN = SerialNumber("companion_gsn");
    std::string GameAccountTypeID = TolvaneEncMgr::gameAccountID();
    int GameAccountType = TolvaneEncMgr::gameAccountType;

    void Describe(Description& d) {
        d.Field("cSN", cSN);
        d.Field("gSN", gSN);
        d.Field("GameAccountTypeID", GameAccountTypeID);
        d.Field("GameAccountType", GameAccountType);
    }
};

}  // namespace

std::string TolvaneEncMgr::BaseUrl() const {
    return Settings::Get(isDev ? "companion_dev_api_base" : "companion_api_base");
}

std::string TolvaneEncMgr::gameAccountID() {
    return CurrentAccount().id;
}

void TolvaneEncMgr::DailyLoginWebRequest(Completion onComplete) {
    Qel::LogError("isUseTolvane() == false ");
    CallIfSet(onComplete, false);
}

Routine TolvaneEncMgr::GetDailyLoginWebRequest(Completion onComplete) {
    // The transfer lives in the routine's own frame, which keeps the response reference below
    // valid across the wait and up to the end.
    HttpTransfer transfer({.url = Url::Join(BaseUrl(), "DailyLogin"),
                           .limits = kDailyLoginLimits,
                           .isPost = true,
                           .body = RecordToText(DailyLogin()),
                           .headers = {{"Content-Type", "application/json"}}});
    co_await transfer.Done();
    const HttpResponse& response = transfer.Response();
    if (response.IsOk()) {
        Qel::LogFormat("Post complete! RespLength:{} text:{}", response.body.size(), response.body);
        // The day is stored only after a successful reply, so a failure leaves the earlier day
        // standing. It is set before the completion runs, which can therefore rely on it.
        UserInfoMgr::UserInfo().lastVaskRewardLoginDay = CompanionDateToText(UserInfo::KorNow());
    } else {
        Qel::LogFormat("{} {}", response.status, response.error);
    }
    CallIfSet(onComplete, response.IsOk());
}

void TolvaneEncMgr::ShowRewardToast(const std::string& msg, Action onDone) {
    Qel::Log("ShowRewardToast " + msg);
    BackendHooks::Get().showCompanionToast(msg, std::move(onDone));
}

void TolvaneEncMgr::ShowRewardToast(int points, Action onDone) {
    // With 50 points the text begins "50 포인트"; the overload for strings then logs and shows it.
    ShowRewardToast(fmt::format("{0} 포인트 를 획득하셨습니다.", points), std::move(onDone));
}

void TolvaneEncMgr::GoTolvane() {
    const std::string page =
        Url::Join(Settings::Get(isDev ? "companion_dev_web_base" : "companion_web_base"), "QzkGame");
    if (page.empty()) return;
    // One lookup supplies both the kind and the id, so the two always belong together in the
    // address.
    const GameAccount account = CurrentAccount();
    const std::string url =
        fmt::format("{}?CSN={}&GSN={}&GameAccountType={}&GameAccountTypeID={}&GameMarketType={}", page,
                    SerialNumber("companion_csn"), SerialNumber("companion_gsn"), account.kind,
                    Url::Escape(account.id), gameMarketType);
    Log::Info("url = " + url);
    Device::OpenAddress(url);
}

bool TolvaneEncMgr::excuteApp() {
    if (Device::LaunchApp(Settings::Get("companion_package"))) return true;
    Device::OpenAddress(Settings::Get("companion_store_page"));
    return false;
}
