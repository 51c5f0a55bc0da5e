/*
 * Finds a fuzz target by name and runs its seed maker or its reader, each time inside a fresh
 * engine whose log sink keeps the first fault. Refusal turns a DataError into text, while a logged
 * fault or another exception leaves it as a throw.
 */
#include "fuzz/FuzzTarget.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/Data.h"

namespace {

/// An engine on a fixed date, which logs nothing and remembers its first fault.
class QuietEngine {
public:
    QuietEngine() {
        using namespace std::chrono;
        WallClock::Simulate(sys_days(2026y / March / 2) + 12h);
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Fault && fault.empty()) fault = message;
        });
    }
    // The sink holds `this`, so it goes before the members do. Faults logged while the engine
    // shuts down are therefore not recorded.
    ~QuietEngine() { Log::SetSink(nullptr); }

    std::string fault;

private:
    Engine engine_;
};

}  // namespace

const FuzzTarget& FuzzTarget::Named(std::string_view name) {
    std::string names;
    for (const FuzzTarget* target : {&kLevelTarget, &kRecordTarget, &kReplyTarget, &kTablesTarget,
                                     &kControlTarget, &kBundleTarget, &kSettingsTarget}) {
        if (target->name == name) return *target;
        names += fmt::format(" {}", target->name);
    }
    throw std::invalid_argument("The targets are" + names);
}

std::vector<std::string> FuzzTarget::Seeds() const {
    const QuietEngine engine;
    return seeds();
}

std::string FuzzTarget::Refusal(const std::string& input) const {
    const QuietEngine engine;
    std::string refusal;
    try {
        read(input);
    } catch (const DataError& error) {
        refusal = error.what();
    }
    // A fault outweighs a refusal: an input that was refused but also logged a fault still throws.
    if (!engine.fault.empty()) throw std::runtime_error("fault: " + engine.fault);
    return refusal;
}
