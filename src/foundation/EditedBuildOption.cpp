/*
 * Decides whether developer mode is on from static switches, a stored preference and the player's
 * record.
 */
#include "foundation/EditedBuildOption.h"

#include "engine/core/Global.h"
#include "platform/Preferences.h"

namespace {
Global<Signal<>> unlocked;
const ResetHook reset{[] {
    EditedBuildOption::showDbgBtn = false;
    EditedBuildOption::isDeveloperRecord = nullptr;
}};
}  // namespace

bool EditedBuildOption::IsDeveloper() {
    // An empty `isDeveloperRecord` would throw if called, so it is tested first.
    const bool isDevelopersRecord = isDeveloperBuild && isDeveloperRecord && isDeveloperRecord();
    return showDbgBtn || Preferences::HasKey(kDeveloperKey) || isDevelopersRecord;
}

Signal<>& EditedBuildOption::DeveloperModeUnlocked() {
    return *unlocked;
}
