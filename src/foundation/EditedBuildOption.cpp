#include "foundation/EditedBuildOption.h"

#include "engine/core/Global.h"
#include "platform/Preferences.h"

namespace {
const ResetHook reset{[] {
    EditedBuildOption::showDbgBtn = false;
    EditedBuildOption::isDeveloperRecord = nullptr;
}};
}  // namespace

bool EditedBuildOption::IsDeveloper() {
    return showDbgBtn || Preferences::HasKey(kDeveloperKey) || (isDeveloperRecord && isDeveloperRecord());
}
