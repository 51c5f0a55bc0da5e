#include "platform/Device.h"

#include <filesystem>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

namespace {

struct DeviceState {
    std::string identifier;
    Signal<const std::string&> addressOpened;
};
Global<DeviceState> device;

std::string LoadOrMakeIdentifier() {
    constexpr size_t kLength = 32;
    const std::filesystem::path path = Folders::Data() / "device-id";
    std::string identifier = ReadFile(path).value_or("").substr(0, kLength);
    if (identifier.size() == kLength &&
        identifier.find_first_not_of("0123456789abcdef") == std::string::npos) {
        return identifier;
    }
    identifier.clear();
    for (std::random_device chance; identifier.size() < kLength;)
        identifier += fmt::format("{:08x}", chance());
    try {
        Files::WriteAtomically(path, identifier);
    } catch (const std::system_error& error) {
        Log::Error(error.what());
    }
    return identifier;
}

bool HasNetworkLink() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;
    bool hasLink = false;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        hasLink |= (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(first);
    return hasLink;
}

bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::string_view(driver) == "x11" || std::string_view(driver) == "wayland");
}

}  // namespace

std::string Device::Identifier() {
    if (device->identifier.empty()) device->identifier = LoadOrMakeIdentifier();
    return device->identifier;
}

std::string Device::OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

bool Device::IsNetworkReachable() {
    if (Settings::IsOn("offline")) return false;
    const auto needsLink = [](const std::string& url) {
        return Url::IsWeb(url) && !Url::IsOnThisMachine(url);
    };
    return !(needsLink(Settings::Get("api_base")) || needsLink(Settings::Get("hosting_base"))) ||
           HasNetworkLink();
}

void Device::OpenAddress(const std::string& address) {
    if (address.empty()) return;
    if (!Url::IsWeb(address) && !address.starts_with("mailto:")) {
        Log::Warning("Only web and mail addresses can be opened");
        return;
    }
    device->addressOpened.Invoke(address);
    if (HasDesktop() && SDL_OpenURL(address.c_str()) != 0) Log::Warning(SDL_GetError());
}

Signal<const std::string&>& Device::AddressOpened() {
    return device->addressOpened;
}
