#include "board/RunningLevel.h"

#include <stdexcept>

#include "engine/core/Global.h"

namespace Corvalis {

namespace {

RunningLevel* current = nullptr;
const ResetHook reset{[] { RunningLevel::layoutInfo = {}; }};

}  // namespace

RunningLevel::RunningLevel() {
    current = this;
}

RunningLevel::~RunningLevel() {
    if (current == this) current = nullptr;
}

RunningLevel* RunningLevel::Current() {
    return current;
}

RunningLevel& Rules() {
    if (!current) throw std::logic_error("No level is running");
    return *current;
}

}  // namespace Corvalis
