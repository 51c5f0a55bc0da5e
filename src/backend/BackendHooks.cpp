/*
 * Holds the one set of hooks that the application fills and the backend calls.
 */
#include "backend/BackendHooks.h"

#include "engine/core/Global.h"

namespace {
Global<BackendHooks> hooks;
}

BackendHooks& BackendHooks::Get() {
    return *hooks;
}
