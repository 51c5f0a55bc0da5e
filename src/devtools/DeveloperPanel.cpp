/*
 * Draws the developer's windows over the game, each behind a flag except the button's. Draw has
 * the host open an ImGui frame, and DrawWindows fills it. The console and the inspector are handed
 * a list for work to put off, and Draw runs that list once the frame is finished, so no such
 * action runs halfway through the drawing of a window.
 */
#include "devtools/DeveloperPanel.h"

#include <imgui.h>

#include "devtools/DebugButton.h"
#include "devtools/views/AdvertsView.h"
#include "devtools/views/InspectorView.h"
#include "engine/core/Log.h"

namespace {

constexpr float kMargin = 8;
constexpr float kButtonRow = 36;
constexpr float kWidest = 520;

/// A window that first appears between two fractions of the height below the button.
template <class Body>
void Window(const char* title, bool& isOpen, float top, float bottom, Body body) {
    if (!isOpen) return;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // On a display of 800 by 600, `room` is 564: the console starts at y 36 and is 274 high, which
    // ends it 8 above the inspector's 318. Its width is 520, the lesser of 784 and `kWidest`.
    // Later frames keep whatever place and size the developer has given the window.
    const float room = display.y - kButtonRow;
    ImGui::SetNextWindowPos({kMargin, kButtonRow + room * top}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({std::min(display.x - 2 * kMargin, kWidest), room * (bottom - top) - kMargin},
                             ImGuiCond_Once);
    if (ImGui::Begin(title, &isOpen)) body();
    // ImGui wants an End for each Begin, even when Begin returns false for a collapsed window.
    ImGui::End();
}

void DrawButton(DebugButton& button) {
    ImGui::SetNextWindowPos({ImGui::GetIO().DisplaySize.x / 2, 0}, ImGuiCond_Always, {0.5f, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {2, 2});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {1, 1});
    ImGui::Begin("Button", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    if (ImGui::Button("DBG")) button.OnClickDBG();
    ImGui::End();
    ImGui::PopStyleVar(2);
}

}  // namespace

bool DeveloperPanel::Exists() {
    // False both for no overlay and for one of another type, which is what lets Get use a
    // static_cast.
    return dynamic_cast<DeveloperPanel*>(Current().get()) != nullptr;
}

DeveloperPanel& DeveloperPanel::Get() {
    if (!Exists()) Install(std::make_shared<DeveloperPanel>());
    return static_cast<DeveloperPanel&>(*Current());
}

void DeveloperPanel::Draw(SDL_Renderer& renderer) {
    Deferred later;
    host_.DrawFrame(renderer, [&] { DrawWindows(later); });
    for (const Action& action : later) Guarded(action);
}

void DeveloperPanel::DrawWindows(Deferred& later) {
    // Comes before the console, so a press shows or hides it within the same frame.
    if (DebugButton* button = DebugButton::current; button && button->IsActiveAndEnabled())
        DrawButton(*button);
    Window("Console", isShown, 0, 0.5f, [&] { DrawConsole(later); });
    Window("Hierarchy", showsHierarchy, 0, 0.5f, [&] { hierarchy_.Draw(); });
    Window("Inspector", showsInspector, 0.5f, 1, [&] { DrawInspector(hierarchy_.selection, later); });
    Window("Adverts", showsAdverts, 0.5f, 0.75f, DrawAdvertState);
}

void DeveloperPanel::DrawConsole(Deferred& later) {
    ImGui::Checkbox("Hierarchy", &showsHierarchy);
    ImGui::SameLine();
    ImGui::Checkbox("Inspector", &showsInspector);
    if (const DebugButton* button = DebugButton::current) {
        for (const auto& [key, line] : button->StateLines()) ImGui::TextUnformatted(line.c_str());
    }
    consoleView_.Draw(console, later);
}
