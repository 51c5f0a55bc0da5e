#include "engine/core/Log.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Global.h"
#include "engine/core/LogTap.h"

namespace {

// The sink outlives a reset, so that whoever set it also sees what the game says while it shuts down.
Log::Sink sink;
Log::Sink tap;
bool verbose = false;
int faults = 0;
const ResetHook reset{[] {
    tap = nullptr;
    verbose = false;
    faults = 0;
}};

/// A quiet line goes to the sink and the tap alone.
void Emit(LogLevel level, std::string_view message, bool isQuiet) {
    if (level == LogLevel::Fault) ++faults;
    if (tap) tap(level, message);
    if (sink) {
        sink(level, message);
    } else if (!isQuiet) {
        std::fputs(fmt::format("[{}] {}\n", EnumName(level), message).c_str(), stderr);
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Emit(level, message, false);
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Log::Debug(std::string_view message) {
    Emit(LogLevel::Info, message, !verbose);
}

void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Fault(std::string_view message) {
    Write(LogLevel::Fault, message);
}

void Log::SetSink(Sink newSink) {
    sink = std::move(newSink);
}

void Log::SetTap(Sink newTap) {
    tap = std::move(newTap);
}

void Log::SetVerbose(bool isVerbose) {
    verbose = isVerbose;
}

int Log::FaultCount() {
    return faults;
}
