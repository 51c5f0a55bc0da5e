// Built into the programs of the sanitizers' build only.
//
// Mesa unloads its drivers when the last renderer closes, and the leak check that runs at exit then no longer sees
// the drivers' own globals, so all that they still point to is reported as leaked from an unknown module. Loading
// them first, never to be unloaded, keeps that memory reachable, and keeps real leaks of the game's own visible.

#include <dlfcn.h>

#include <array>
#include <string>

namespace {

[[gnu::constructor]] void KeepGraphicsDriversLoaded() {
    constexpr std::array kDrivers = {
        "swrast_dri.so", "kms_swrast_dri.so", "libEGL_mesa.so.0", "libGLX_mesa.so.0", "libgbm.so.1", "libglapi.so.0",
    };
    constexpr const char* kDriverFolder = "/usr/lib/x86_64-linux-gnu/dri/";
    for (const char* driver : kDrivers) {
        // A missing driver is simply one that this machine does not use.
        if (!dlopen(driver, RTLD_NOW | RTLD_NODELETE)) {
            const std::string path = std::string(kDriverFolder) + driver;
            dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE);
        }
    }
}

}  // namespace
