/*
 * Each step needs the one before: the user's settings lie in the chosen config folder, and the
 * overrides must follow them to win.
 */
#include "platform/Platform.h"

#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

void Platform::Start(const std::filesystem::path& dataFolder, const std::vector<std::string>& settings) {
    if (dataFolder.empty()) {
        Folders::UseHome();
    } else {
        Folders::UseRoot(dataFolder);
    }
    Settings::LoadUserFile();
    for (const std::string& assignment : settings) Settings::Assign(assignment);
    Preferences::Open(Folders::Data());
}
