#pragma once

#include <cstdint>
#include <string>

#include "foundation/singletons/MonoSingleton.h"
#include "platform/Completion.h"

/// The client of the companion reward service. The link is switched off: no account is ever linked, and
/// requests for members, points and the daily login fail at once.
class TolvaneEncMgr final : public MonoSingleton<TolvaneEncMgr> {
public:
    static constexpr int gameAccountType = 1;
    static constexpr int gameMarketType = 1;

    /// Uses the service's development addresses.
    bool isDev = false;

    static bool isUseTolvane() { return false; }
    bool isLogin() const { return dAccount != -1 && dAccount != 0; }
    /// -1 is not yet known, and 0 not linked.
    int64_t Account() const { return dAccount; }
    bool IsMax() const { return isMax; }
    std::string BaseUrl() const;
    /// The first social account that is stored, or else the device.
    static std::string gameAccountID();

    void GetMemberSN(Completion onComplete = {}) { CallIfSet(onComplete, false); }
    void GetTolvanePoint(int /*points*/, Completion onComplete = {}) { CallIfSet(onComplete, false); }
    void DailyLoginWebRequest(Completion onComplete = {});
    Routine GetDailyLoginWebRequest(Completion onComplete);

    void ShowRewardToast(const std::string& msg, Action onDone = {});
    void ShowRewardToast(int points, Action onDone = {});

    /// Opens the player's page of the service in the browser.
    void GoTolvane();
    /// Starts the service's app; without it, opens its store page and gives false.
    bool excuteApp();

private:
    bool isMax = false;
    int64_t dAccount = 0;
};
