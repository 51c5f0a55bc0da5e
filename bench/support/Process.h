#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

/// One of the programs of the build folder, which runs until this is destroyed.
class Process {
public:
    explicit Process(std::string_view program, std::vector<std::string> arguments = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for its next line of output; nothing once it has ended.
    std::optional<std::string> ReadLine();
    /// Lets it go on, when it waits for a line of input.
    void Continue() const;

    pid_t Id() const { return id_; }
    /// Of all its threads.
    double CpuSeconds() const;
    double ResidentBytes() const { return StatusBytes("VmRSS:"); }
    double PeakResidentBytes() const { return StatusBytes("VmHWM:"); }

private:
    double StatusBytes(std::string_view field) const;

    pid_t id_ = 0;
    /// Joined to its standard input and output.
    int socket_ = -1;
};
