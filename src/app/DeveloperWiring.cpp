/*
 * Creates a DebugButton object at each screen start, and opens the current one when developer mode
 * is unlocked.
 */
#include "app/DeveloperWiring.h"

#include "devtools/DebugButton.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/events/QelEventManager.h"

void WireDeveloperPanel() {
    QelEventManager::addEventListener(EventId::kScreenStart, nullptr,
                                      [] { SceneObject::Create("DebugButton").AddComponent<DebugButton>(); });
    EditedBuildOption::DeveloperModeUnlocked().Add(nullptr, [] {
        // Between screens there may be no button, and then unlocking opens nothing.
        if (DebugButton::current) DebugButton::current->Create(true);
    });
}
