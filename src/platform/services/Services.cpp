/*
 * Fills Services with implementations that need no outside service. Analytics and reminders are
 * written to text files through Journal, the store grants every purchase, and the rest report that
 * they are unavailable. Answers to callbacks go through AnswerNextFrame and not straight from the
 * call, so callers meet the same order of events as with a service that takes time.
 */
#include "platform/services/Services.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/Global.h"
#include "platform/Folders.h"
#include "platform/services/Analytics.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/Attribution.h"
#include "platform/services/GamesPlatform.h"
#include "platform/services/Messaging.h"
#include "platform/services/NoAdverts.h"
#include "platform/services/Reminders.h"
#include "platform/services/Store.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUnavailable = "not available on this platform";

/// A text file of dated lines in the data folder. When it grows large, the older half is let go.
class Journal {
public:
    // Keeps the pointer and not a copy, so the name must outlive the journal; the literals below
    // do.
    explicit Journal(const char* fileName) : fileName_(fileName) {}

    void Add(DateTime time, std::string line) const {
        constexpr uintmax_t kLargest = 256 << 10;
        std::error_code error;
        // For a missing file file_size reports an error and returns the largest possible number,
        // so the size test alone would pass; `!error` must come after it. Beyond 262144 bytes the
        // file becomes ".old", replacing the previous one, and the next line starts a new file.
        if (fs::file_size(Path(), error) > kLargest && !error) fs::rename(Path(), Path() += ".old", error);
        // Keeps one entry to one line, even when a value or a reminder's text has line breaks.
        std::ranges::replace(line, '\n', ' ');
        // gmtime adds no zone offset, so the time is printed just as the caller gave it, local or
        // not.
        std::ofstream(Path(), std::ios::app)
            << fmt::format("{:%F %T} {}\n", fmt::gmtime(std::chrono::system_clock::to_time_t(time)), line);
    }

    void Clear() const {
        std::error_code ignored;
        fs::remove(Path(), ignored);
    }

private:
    fs::path Path() const { return Folders::Data() / fileName_; }

    const char* fileName_;
};

class AnalyticsOnDevice final : public Analytics {
    void Record(const std::string& event, const std::vector<Parameter>& parameters) override {
        std::string line = event;
        for (const Parameter& parameter : parameters) {
            // The generic lambda serves both kinds of value: an event "win" with score 2.5 and
            // mode "easy" becomes "win score=2.5 mode=easy".
            std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                       parameter.value);
        }
        journal_.Add(WallClock::LocalNow(), line);
    }

    Journal journal_{"analytics.log"};
};

class RemindersOnDevice final : public Reminders {
    void RegisterChannel(const Channel&) override {}
    void Schedule(const Reminder& reminder) override {
        // The line is dated with the time at which the reminder is due, not the time of this call.
        journal_.Add(reminder.fireTime, fmt::format("{}: {}", reminder.title, reminder.text));
    }
    void CancelAll() override { journal_.Clear(); }

    Journal journal_{"reminders.txt"};
};

class FreeStore final : public Store {
    void Purchase(const std::string&, Completion onComplete) override {
        // The callback is captured by value, since the caller's own is out of scope by then.
        AnswerNextFrame([onComplete] { CallIfSet(onComplete, true); });
    }
};

class NoAttribution final : public Attribution {
    bool Start(const std::string&, const std::string&) override { return false; }
    void RequestAdvertisingId(std::function<void(const AdvertisingId&)> onAnswer) override {
        // Called without a test for an empty function, unlike the Completions here, so a handler
        // must be given.
        AnswerNextFrame([onAnswer] { onAnswer({"", false, kUnavailable}); });
    }
};

class NoGamesPlatform final : public GamesPlatform {
    bool IsAvailable() const override { return false; }
    void Activate(bool) override {}
    void Authenticate(Completion onComplete) override {
        AnswerNextFrame([onComplete] { CallIfSet(onComplete, false); });
    }
    std::optional<User> SignedInUser() const override { return std::nullopt; }
};

class NoMessaging final : public Messaging {
    void CheckDependencies(std::function<void(DependencyStatus)> onStatus) override {
        AnswerNextFrame([onStatus] { onStatus(DependencyStatus::UnavailableDisabled); });
    }
    void Subscribe(const std::string&, TaskHandler onDone) override { Refuse(std::move(onDone)); }
    void RequestPermission(TaskHandler onDone) override { Refuse(std::move(onDone)); }

    // Both requests end the same way: a failed task with one error, whose code is "Unavailable".
    // The handler must not be empty.
    static void Refuse(TaskHandler onDone) {
        AnswerNextFrame([onDone] { onDone({Task::State::Failed, {{"Unavailable", kUnavailable}}}); });
    }
};

Global<Services> services;

}  // namespace

Services& Services::Get() {
    return *services;
}

// appleSignIn is not set here and stays null, so its users have to test it first.
Services::Services()
    : adverts(std::make_unique<NoAdverts>()),
      analytics(std::make_unique<AnalyticsOnDevice>()),
      attribution(std::make_unique<NoAttribution>()),
      gamesPlatform(std::make_unique<NoGamesPlatform>()),
      messaging(std::make_unique<NoMessaging>()),
      reminders(std::make_unique<RemindersOnDevice>()),
      store(std::make_unique<FreeStore>()) {}

// Defined here because the header only declares the service types, and unique_ptr needs the
// complete type to delete one.
Services::~Services() = default;
