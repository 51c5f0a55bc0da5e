/*
 * Decides at startup whether this build is too old for the server. CheckVer passes the server's
 * record to IsOutOfDate, and AskForUpdate puts up a popup when that says yes. The caller's
 * continuation runs at once if no update is needed, and otherwise only when the player declines.
 */
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "engine/text/Localization.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/util/StringExtension.h"
#include "frontend/popups/MessageBoxPopup.h"
#include "frontend/startup/HomeScreen.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace {

constexpr std::string_view kForceMark = "force";

/// "1.1.6" is 116.
std::optional<int> VersionNumber(std::string version) {
    // With "force 1.1.6" the mark goes here and the blank and dots below, leaving "116".
    if (const size_t mark = version.find(kForceMark); mark != std::string::npos)
        version.erase(mark, kForceMark.size());
    std::erase_if(version, [](char c) { return c == '.' || c == ' '; });
    return StringExtension::ParseInt(version);
}

bool IsOutOfDate(const SrvInfo& server) {
    if (!server.forceAndroidVersion.empty()) {
        const auto wanted = VersionNumber(server.forceAndroidVersion);
        if (!wanted) Qel::LogError("Not a version: " + server.forceAndroidVersion);
        // Nothing compares less than an empty optional, so an unreadable server version leaves the
        // decision to the build date below. An unreadable version of this build does count as less
        // than a readable one.
        if (VersionNumber(std::string(EditedBuildOption::AndroidVersion)) < wanted) return true;
    }
    return EditedBuildOption::ApkBuildDate < server.minimumVer;
}

void AskForUpdate(const std::string& serverVersion, const Action& onDeclined) {
    const auto update = [] {
        Device::OpenAddress(Settings::Get("store_page"));
        Application::Quit();
    };
    // Copies the continuation, which must outlive this call while the popup waits for an answer.
    const auto decline = [onDeclined] {
        onDeclined();
        Preferences::SetInt(fmt::format("update_cancel{}", EditedBuildOption::AndroidVersion), 1);
    };
    MessageBoxPopup::Pop([=](MessageBoxPopup* box) {
        if (serverVersion.find(kForceMark) != std::string::npos) box->SetSingleBtn();
        const std::string text = Localization::Translate("please update") + "\nVersion : " + serverVersion;
        box->SetBtnText("Ok", "Cancel")->SetInfo("Update", text, update, decline);
    });
}

}  // namespace

// False means onComplete has not run yet. Without a connection the check is skipped.
bool HomeScreen::CheckVer(Action onComplete) {
    const SrvInfo& server = UserInfoMgr::SrvInfo();
    if (WebConnector::isConnected()) {
        Qel::LogFormat("curVer : {}", EditedBuildOption::AndroidVersion);
        Qel::LogFormat("srvVer : {}", server.forceAndroidVersion);
        Qel::LogFormat("ApkBuildDate : {}", EditedBuildOption::ApkBuildDate);
        Qel::LogFormat("srvApkBuildDate : {}", server.minimumVer);
        if (IsOutOfDate(server)) {
            AskForUpdate(server.forceAndroidVersion, onComplete);
            return false;
        }
    }
    onComplete();
    return true;
}
