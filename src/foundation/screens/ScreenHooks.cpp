/*
 * Holds the one set of hooks that every caller of `Get` shares.
 */
#include "foundation/screens/ScreenHooks.h"

#include "engine/core/Global.h"

namespace {
Global<ScreenHooks> hooks;
}

ScreenHooks& ScreenHooks::Get() {
    return *hooks;
}
