/*
 * Runs a child program whose standard input and output are both one end of a socket pair, and
 * talks to it over the other end. The two can take turns: the child prints a line, ReadLine
 * returns it, and Continue sends the newline it waits for. CPU time and memory come from the
 * kernel by process id, which the destructor gives up by waiting for the child.
 */
#include "support/Process.h"

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Resources.h"

Process::Process(std::string_view program, std::vector<std::string> arguments) {
    std::string path = Resources::ProgramFolder() / program;
    // The argument list has to end in a null pointer, and points into `path` and `arguments`,
    // which must not change before the spawn.
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of spawned programs; only the copies made by dup2 below
    // lose the flag and survive.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("Cannot make a socket");
    socket_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int failure = posix_spawn(&id_, path.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the child's end open, ReadLine would never see the end of the
    // output.
    close(ends[1]);
    if (failure) throw std::runtime_error("Cannot start " + path);
}

Process::~Process() {
    // SIGKILL cannot be ignored, so the wait ends, and it leaves no zombie behind.
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
    close(socket_);
}

std::optional<std::string> Process::ReadLine() {
    std::string line;
    // One byte at a time, so nothing beyond the newline is taken. Text cut off by the end of
    // output is dropped and gives nullopt.
    for (char letter = 0; read(socket_, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    return std::nullopt;
}

void Process::Continue() const {
    // Without MSG_NOSIGNAL, writing to a child that has ended would raise SIGPIPE and could end
    // this program too.
    send(socket_, "\n", 1, MSG_NOSIGNAL);
}

double Process::CpuSeconds() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("The process has ended");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Process::StatusBytes(std::string_view field) const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    for (std::string word; status >> word;) {
        // The kernel reports these fields in units of 1024 bytes, so "VmRSS: 2048 kB" gives
        // 2097152.
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes * 1024;
    }
    throw std::runtime_error("The process has ended");
}
