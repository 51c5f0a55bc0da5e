/*
 * Handles two kinds of notification: messages pushed through the messaging service, which are just
 * logged, and reminders scheduled on the device for gifts that can be collected again. Each Gift
 * pairs a Cooldown with its texts. Pausing or quitting turns the time left on that wait into
 * reminders, through Remind and AddLocalPush, and resuming cancels them all. OnStart registers the
 * channel that these reminders name.
 */
#include "backend/notifications/FirebasePushMgr.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "backend/records/Cooldown.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/Preferences.h"
#include "platform/services/Reminders.h"
#include "platform/services/Services.h"

using namespace std::chrono;

/// Something that the player can collect again some hours after the last time.
struct FirebasePushMgr::Gift {
    Cooldown wait;
    const char* titleTerm;
    const char* textTerm;

    static constexpr Gift DailyBonus() {
        return {kDailyBonusWait, "DailyBonusPushTitle", "DailyBonusPushDesc"};
    }
    static constexpr Gift FreeSpin() {
        return {kFreeSpinWait, "LuckySpinBonusPushTitle", "LuckySpinBonusPushDesc"};
    }
    static constexpr std::array<Gift, 2> All() { return {DailyBonus(), FreeSpin()}; }
};

namespace {

constexpr const char* kChannelId = "game_channel0";
constexpr int kHighImportance = 4;
constexpr int kTestReminderMinutes = 1;
constexpr hours kMorning{8};

// Moves a time before 8 o'clock on by whole hours and keeps its minutes: 05:40 becomes 08:40,
// while 09:15 stays.
DateTime NotBeforeMorning(DateTime time) {
    return time + std::max(kMorning - floor<hours>(time - floor<days>(time)), 0h);
}

// Gives nothing for a time that has come already. Rounds down, so 90 s give 1 minute and 30 s give
// 0.
std::optional<minutes> TimeUntil(DateTime time) {
    const auto left = time - UserInfo::Now();
    return left > 0s ? std::optional(floor<minutes>(left)) : std::nullopt;
}

void LogMessage(const Messaging::Message& message) {
    Log::Info("Received a new message");
    const auto logPart = [](const char* name, const std::string& value) {
        if (!value.empty()) Log::Info(name + value);
    };
    logPart("title: ", message.title);
    logPart("body: ", message.body);
    logPart("android channel_id: ", message.channelId);
    logPart("from: ", message.from);
    logPart("link: ", message.link);
    if (!message.data.empty()) Log::Info("data:");
    for (const auto& [key, value] : message.data) Log::Info(fmt::format("  {}: {}", key, value));
}

}  // namespace

void FirebasePushMgr::InitializeFirebase() {
    // The flag is tested and set in one step, so a second call does not add the handlers again.
    if (std::exchange(isFirebaseInitialized, true)) return;
    Messaging& messaging = *Services::Get().messaging;
    messaging.messageReceived.Add(this, LogMessage);
    // The token is a secret that the game has no use for.
    messaging.tokenReceived.Add(this, [](const std::string&) { Log::Info("Received a registration token"); });
    messaging.Subscribe(topic,
                        [](const Messaging::Task& task) { LogTaskCompletion(task, "SubscribeAsync"); });
    messaging.RequestPermission(
        [](const Messaging::Task& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
}

bool FirebasePushMgr::LogTaskCompletion(const Messaging::Task& task, std::string_view operation) {
    using enum Messaging::Task::State;
    if (task.state == Canceled) Log::Info(fmt::format("{} canceled.", operation));
    if (task.state == Failed) Log::Info(fmt::format("{} encounted an error.", operation));
    if (task.state == Completed) Log::Info(fmt::format("{} completed", operation));
    // Errors are logged in whatever state the task is.
    for (const auto& [code, text] : task.errors)
        Log::Info(code.empty() ? text : fmt::format("Error.{}: {}", code, text));
    return task.state == Completed;
}

void FirebasePushMgr::AddLocalPush(int Mins, const std::string& title, const std::string& text) {
    if (Preferences::GetInt(SoundPreference::kPushEnabled) == 0) return;
    // The delay is added to the device's local time, so callers pass minutes from now and not a
    // date.
    Services::Get().reminders->Schedule(
        {kChannelId, title, text, "local_large_icon", WallClock::LocalNow() + minutes(Mins)});
}

void FirebasePushMgr::RemindOfDailyBonus() {
    RemindWhenDueAgain(Gift::DailyBonus());
}

void FirebasePushMgr::RemindOfFreeSpin() {
    RemindWhenDueAgain(Gift::FreeSpin());
}

void FirebasePushMgr::RemindWhenDueAgain(const Gift& gift) {
    // The gift was collected just now, so the whole wait lies ahead: 24 h become 1440 minutes for
    // the daily bonus.
    Remind(gift, gift.wait.length);
    if (!EditedBuildOption::IsDeveloper()) return;
    std::string title = "Test Push", text = title;
    // The sample shows the texts of both gifts at once, whichever was collected.
    for (const Gift& each : Gift::All()) {
        title += "\n" + Localization::Translate(each.titleTerm);
        text += "\n" + Localization::Translate(each.textTerm);
    }
    AddLocalPush(kTestReminderMinutes, title, text);
}

void FirebasePushMgr::CancelLocalPush() {
    Services::Get().reminders->CancelAll();
}

void FirebasePushMgr::OnStart() {
    Services::Get().reminders->RegisterChannel(
        {kChannelId, "Default Channel", "Generic notifications", kHighImportance});
}

void FirebasePushMgr::OnApplicationPause(bool paused) {
    if (!paused) return CancelLocalPush();
    for (const Gift& gift : Gift::All()) {
        const auto due = gift.wait.End();
        const auto left = due ? TimeUntil(*due) : std::nullopt;
        if (!left) continue;
        // A spin due in 2 h gets reminders after 120, 840 and 1560 minutes. Gifts never collected,
        // or due already, were skipped above.
        for (const hours later : {0h, 12h, 24h}) Remind(gift, *left + later);
    }
}

void FirebasePushMgr::OnApplicationQuit() {
    for (const Gift& gift : Gift::All()) {
        const auto due = gift.wait.End();
        // A single reminder, held back until the morning. The shift comes before the comparison
        // with now, so a gift due at 07:10 is still announced at 08:10 when the player quits at
        // 07:30.
        if (const auto left = due ? TimeUntil(NotBeforeMorning(*due)) : std::nullopt) Remind(gift, *left);
    }
}

void FirebasePushMgr::Remind(const Gift& gift, minutes after) {
    AddLocalPush(static_cast<int>(after.count()), Localization::Translate(gift.titleTerm),
                 Localization::Translate(gift.textTerm));
}
