/*
 * Draws the log or the matching commands, with an input field beneath. The log tap fills a shared
 * backlog, and each access to its lines takes the mutex. Enter empties the field, records the line
 * in the history and the backlog, and puts the run into `later`, so the command starts after the
 * views are drawn; a problem with it is logged as a warning.
 */
#include "devtools/views/ConsoleView.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include <imgui.h>

#include "devtools/console/DebugConsole.h"
#include "engine/core/LogTap.h"

namespace {

constexpr size_t kMostLines = 500;
/// A logged request can be a whole player record.
constexpr size_t kLongestLine = 400;

ImVec4 ColorOf(LogLevel level) {
    if (level == LogLevel::Info) return {0.9f, 0.9f, 0.9f, 1};
    return level == LogLevel::Warning ? ImVec4{1, 0.85f, 0.35f, 1} : ImVec4{1, 0.45f, 0.4f, 1};
}

}  // namespace

struct ConsoleView::Backlog {
    std::mutex mutex;
    std::deque<std::pair<LogLevel, std::string>> lines;

    void Add(LogLevel level, std::string_view text) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(level, text.substr(0, kLongestLine));
        if (lines.size() > kMostLines) lines.pop_front();
    }
};

ConsoleView::ConsoleView() : backlog_(std::make_shared<Backlog>()) {
    // The tap holds a share of the backlog and not a pointer to the view, so a line logged after
    // the view has gone still has somewhere to go.
    Log::SetTap(std::bind_front(&Backlog::Add, backlog_));
}

void ConsoleView::Draw(const DebugConsole& console, Deferred& later) {
    ImGui::Checkbox("Commands", &listsCommands_);
    ImGui::SameLine();
    if (ImGui::Button("Clear")) {
        const std::scoped_lock lock(backlog_->mutex);
        backlog_->lines.clear();
    }

    // Typing brings up the commands even while the box is unticked. The two child names give the
    // log and the list separate scroll positions.
    const bool showsCommands = listsCommands_ || typed_.front() != '\0';
    ImGui::BeginChild(showsCommands ? "Commands" : "Log", {0, -ImGui::GetFrameHeightWithSpacing()}, true);
    ImGui::PushTextWrapPos();
    showsCommands ? DrawCommands(console) : DrawLog();
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
    DrawInput(console, later);
}

void ConsoleView::DrawLog() {
    const std::scoped_lock lock(backlog_->mutex);
    for (const auto& [level, text] : backlog_->lines) ImGui::TextColored(ColorOf(level), "%s", text.c_str());
    // Follows new lines only while the log is at its end, so a reader who has scrolled up is not
    // pulled down.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
}

void ConsoleView::DrawCommands(const DebugConsole& console) const {
    const std::string_view typed = typed_.data();
    for (const DebugConsole::Command& command : console.Commands()) {
        // Compares the first word alone, so "lv 5" still lists "lv" while its argument is typed.
        // Without a space, find gives npos and the whole text is used; empty text matches every
        // command.
        if (!command.word.starts_with(typed.substr(0, typed.find(' ')))) continue;
        ImGui::TextUnformatted(command.usage.c_str());
        ImGui::SameLine(ImGui::GetFontSize() * 13);
        ImGui::TextDisabled("%s", command.help.c_str());
    }
}

void ConsoleView::DrawInput(const DebugConsole& console, Deferred& later) {
    const auto recall = [](ImGuiInputTextCallbackData* field) {
        static_cast<ConsoleView*>(field->UserData)->Recall(*field);
        return 0;
    };
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(-1);
    if (!ImGui::InputTextWithHint("##command", "command", typed_.data(), typed_.size(),
                                  ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackHistory,
                                  recall, this))
        return;
    ImGui::SetKeyboardFocusHere(-1);

    const std::string line = std::exchange(typed_, {}).data();
    if (line.empty()) return;
    history_.push_back(line);
    recalled_ = static_cast<int>(history_.size());
    listsCommands_ = false;
    backlog_->Add(LogLevel::Info, "> " + line);
    // The line is copied because this runs after the function has returned; the console is held by
    // reference and must still exist then.
    later.push_back([&console, line] {
        if (const auto problem = console.Run(line)) Log::Warning(*problem);
    });
}

void ConsoleView::Recall(ImGuiInputTextCallbackData& field) {
    const int count = static_cast<int>(history_.size());
    // With 3 lines in the history the index starts at 3: up goes to 2, 1, 0 and stays there, and
    // down returns to 3, where the field is left empty.
    recalled_ = std::clamp(recalled_ + (field.EventKey == ImGuiKey_UpArrow ? -1 : 1), 0, count);
    field.DeleteChars(0, field.BufTextLen);
    if (recalled_ < count) field.InsertChars(0, history_[recalled_].c_str());
}
