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
    return showDbgBtn || Preferences::HasKey(kDeveloperKey) || (isDeveloperRecord && isDeveloperRecord());
}

Signal<>& EditedBuildOption::DeveloperModeUnlocked() {
    return *unlocked;
}
