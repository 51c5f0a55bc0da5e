/*
 * Answers questions about the machine: a random identifier, the system's name, whether the
 * services are within reach, and which addresses may be opened. The identifier is read or made on
 * first use and then held in memory. OpenAddress checks an address, announces it to listeners, and
 * hands it to SDL only on a desktop.
 */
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
    // Anything after the first 32 characters, such as a line break, is ignored. A shorter text, or
    // one with other characters, is replaced.
    std::string identifier = ReadFile(path).value_or("").substr(0, kLength);
    if (identifier.size() == kLength &&
        identifier.find_first_not_of("0123456789abcdef") == std::string::npos) {
        // An older version wrote it readable by all.
        if (!Files::MakeOwnerOnly(path)) Log::Warning(path.string() + " cannot be kept from other users");
        return identifier;
    }
    identifier.clear();
    // Each draw gives eight hex digits, zero-padded, so four draws fill the 32.
    for (std::random_device chance; identifier.size() < kLength;)
        identifier += fmt::format("{:08x}", chance());
    try {
        Files::WriteAtomically(path, identifier, Files::Readers::OwnerOnly);
    } catch (const std::system_error& error) {
        // The identifier then lasts for this run only.
        Log::Error(error.what());
    }
    return identifier;
}

bool HasNetworkLink() {
    ifaddrs* first = nullptr;
    // When the links cannot be listed, one is assumed.
    if (getifaddrs(&first) != 0) return true;
    bool hasLink = false;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // Loopback is left out because it runs without any network.
        hasLink |= (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(first);
    return hasLink;
}

/// Pages over HTTPS, and plain mail addresses: a "mailto:" with a query could have the mail program attach a
/// file, and any other scheme starts who knows what.
bool MayLeaveTheGame(std::string_view address) {
    constexpr std::string_view kMail = "mailto:";
    constexpr std::string_view kInMailAddress =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.-_+@";
    if (address.starts_with("https://")) return true;
    if (!address.starts_with(kMail)) return false;
    address.remove_prefix(kMail.size());
    // There must be exactly one @, with text on both sides. The permitted characters leave out ?
    // and %, and so rule out queries and escapes.
    const size_t at = address.find('@');
    return at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string_view::npos &&
           address.find_first_not_of(kInMailAddress) == std::string_view::npos;
}

bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null until SDL's video has started.
    return driver && (std::string_view(driver) == "x11" || std::string_view(driver) == "wayland");
}

}  // namespace

std::string Device::Identifier() {
    if (device->identifier.empty()) device->identifier = LoadOrMakeIdentifier();
    return device->identifier;
}

std::string Device::OperatingSystem() {
    utsname system{};
    // The struct starts out zeroed, so a failed call gives empty names.
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

bool Device::IsNetworkReachable() {
    if (Settings::IsOn("offline")) return false;
    const auto needsLink = [](const std::string& url) {
        return Url::IsWeb(url) && !Url::IsOnThisMachine(url);
    };
    // A link matters only when one of the two addresses is a web address on another machine;
    // otherwise the links are not even looked at.
    return !(needsLink(Settings::Get("api_base")) || needsLink(Settings::Get("hosting_base"))) ||
           HasNetworkLink();
}

void Device::OpenAddress(const std::string& address) {
    if (address.empty()) return;
    if (!MayLeaveTheGame(address)) {
        Log::Warning("Only HTTPS pages and plain mail addresses are opened outside the game");
        return;
    }
    // Comes first and does not depend on a desktop, so listeners hear of the address even when
    // nothing can show it.
    device->addressOpened.Invoke(address);
    if (HasDesktop() && SDL_OpenURL(address.c_str()) != 0) Log::Warning(SDL_GetError());
}

Signal<const std::string&>& Device::AddressOpened() {
    return device->addressOpened;
}
