#pragma once

#include <string>

#include "engine/core/Signal.h"

/// The machine that the game runs on.
namespace Device {

/// Names this installation. It is random, and kept in the data folder.
std::string Identifier();
std::string OperatingSystem();

/// Whether the game's services can be reached. Those that run on this machine always can, unless the setting
/// "offline" is on.
bool IsNetworkReachable();

/// Shows an HTTPS page or a plain mail address ("mailto:name@host", nothing more) in the user's own program
/// for it. Anything else, and an empty address, opens nothing.
void OpenAddress(const std::string& address);
/// Raised for every address that OpenAddress accepts.
Signal<const std::string&>& AddressOpened();

/// Starts another installed phone app, and tells whether there was one. A desktop has none.
inline bool LaunchApp(const std::string& /*package*/) {
    return false;
}

/// The height, in pixels, of the system's bar over the bottom of the window. A desktop has none.
inline int NavigationBarHeight() {
    return 0;
}

}  // namespace Device
