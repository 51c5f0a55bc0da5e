#pragma once

#include <exception>
#include <functional>
#include <string_view>

enum class LogLevel {
    Info,
    Warning,
    Error,
    Fault,  ///< A defect that the game survived. Tests and the playtest tool fail on one.
};

/// The platform log: standard error, unless a sink is set.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view message);
/// Always written: the game's own information lines are part of what a player's build reports.
void Info(std::string_view message);
/// The engine's running commentary, an information line that reaches standard error only while verbose.
void Debug(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Fault(std::string_view message);

/// Sends every line to `sink`; an empty one restores standard error.
void SetSink(Sink sink);
/// Debug lines reach standard error only while this is on.
void SetVerbose(bool verbose);
int FaultCount();

}  // namespace Log

/// Runs game code on the engine's behalf: an exception ends that piece of code, never the frame.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Fault(error.what());
    }
}
