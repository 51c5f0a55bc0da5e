#include "foundation/log/Qel.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace {
const ResetHook reset{[] { Qel::SetLog(false); }};
}

void Qel::Log(std::string_view message) {
    if (_isLog) ::Log::Info(message);
}

void Qel::LogWarning(std::string_view message) {
    if (_isLog) ::Log::Warning(message);
}

void Qel::LogError(std::string_view message) {
    if (_isLog) ::Log::Error(message);
}

void Qel::SetLog(bool isOn) {
    _isLog = isOn;
    // A developer also hears the engine's commentary. The lines that the game writes to the platform log
    // directly go out either way.
    ::Log::SetVerbose(isOn);
}
