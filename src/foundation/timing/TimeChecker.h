#pragma once

#include <chrono>
#include <string>

/// A stopwatch that writes to the developer log.
class TimeChecker {
public:
    explicit TimeChecker(std::string name) { Start(std::move(name)); }

    /// A shared checker that is not in use, started.
    static TimeChecker& Get(std::string name);

    void Start(std::string name);
    /// Logs the time since the start, and frees the checker.
    void Print() { Print(_name); }
    void Print(const std::string& name);

private:
    std::chrono::steady_clock::time_point _start;
    std::string _name;
    bool _isUsing = false;
};
