#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "devtools/views/Deferred.h"

class DebugConsole;
struct ImGuiInputTextCallbackData;

/// The log's latest lines, a line for commands, and the list of those that fit what is typed.
class ConsoleView {
public:
    ConsoleView();

    void Draw(const DebugConsole& console, Deferred& later);

private:
    struct Backlog;

    void DrawLog();
    void DrawCommands(const DebugConsole& console) const;
    void DrawInput(const DebugConsole& console, Deferred& later);
    void Recall(ImGuiInputTextCallbackData& field);

    std::shared_ptr<Backlog> backlog_;
    std::array<char, 128> typed_{};
    std::vector<std::string> history_;
    /// Where the arrow keys are in the history; its size is the empty line.
    int recalled_ = 0;
    bool listsCommands_ = false;
};
