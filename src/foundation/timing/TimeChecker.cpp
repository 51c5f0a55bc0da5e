/*
 * Measures the time from Start to Print on the steady clock and logs it in milliseconds. Get
 * reuses the first free checker of a shared list and adds one if none is free; Print frees it.
 */
#include "foundation/timing/TimeChecker.h"

#include <algorithm>
#include <deque>

#include "engine/core/Global.h"
#include "foundation/log/Qel.h"

namespace {
// A deque keeps references to its elements valid when it grows at the end, and Get hands out such
// references.
Global<std::deque<TimeChecker>> list;
}

TimeChecker& TimeChecker::Get(std::string name) {
    const auto free = std::ranges::find(*list, false, &TimeChecker::_isUsing);
    if (free == list->end()) return list->emplace_back(std::move(name));
    free->Start(std::move(name));
    return *free;
}

void TimeChecker::Start(std::string name) {
    _isUsing = true;
    _name = std::move(name);
    _start = std::chrono::steady_clock::now();
    if (!_name.empty()) Qel::LogWarning("start : " + _name);
}

void TimeChecker::Print(const std::string& name) {
    _isUsing = false;
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - _start;
    Qel::LogWarningFormat("complete : {} dur : {}", name, elapsed.count());
}
