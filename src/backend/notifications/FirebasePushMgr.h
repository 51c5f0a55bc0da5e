#pragma once

#include <chrono>
#include <string>

#include "foundation/singletons/MonoSingleton.h"
#include "platform/services/Messaging.h"

/// Receives push messages, and schedules the reminders of the daily bonus and the free spin when the player
/// leaves.
class FirebasePushMgr final : public MonoSingleton<FirebasePushMgr> {
public:
    /// Once the messaging service has reported on its dependencies.
    void InitializeFirebase();
    bool IsFirebaseInitialized() const { return isFirebaseInitialized; }
    /// True for a task that has completed.
    static bool LogTaskCompletion(const Messaging::Task& task, std::string_view operation);

    /// Does nothing while the player has reminders switched off.
    void AddLocalPush(int Mins, const std::string& title, const std::string& text);
    /// For a gift that has just been collected. A developer also gets a sample within a minute.
    void RemindOfDailyBonus();
    void RemindOfFreeSpin();
    void CancelLocalPush();

private:
    struct Gift;

    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void RemindWhenDueAgain(const Gift& gift);
    void Remind(const Gift& gift, std::chrono::minutes after);

    std::string topic = "TestTopic";
    bool isFirebaseInitialized = false;
};
