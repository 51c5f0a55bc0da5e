#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Signal.h"

/// The build's version, and whether developer mode is on.
class EditedBuildOption {
public:
    static constexpr std::string_view AndroidVersion = "1.1.6";
    static constexpr int AndroidVersionCode = 1160;
    /// yyMMddHHmm. Below the server's minimum, the title screen asks for an update.
    static constexpr int64_t ApkBuildDate = 2502071954;
    static constexpr int IosBuildNumber = 0;

    /// While this preference exists, whatever its value, developer mode is on.
    static constexpr std::string_view kDeveloperKey = "kz_dbg";

    static inline bool showDbgBtn = false;
    /// Whether the player record is a developer's; the application sets it.
    static inline std::function<bool()> isDeveloperRecord;
    /// Whether this is a developer's build, which the program says once at its start. Only in one may the
    /// network turn developer mode on: the office's address, or a record marked as a developer's, is anyone's
    /// to claim, and the console deletes accounts.
    static inline bool isDeveloperBuild = false;

    /// In any build: `showDbgBtn`, or the key `kDeveloperKey`. In a developer's build also a developer's
    /// record.
    static bool IsDeveloper();
    /// Raised when start-up finds the device on the office network.
    static Signal<>& DeveloperModeUnlocked();
};
