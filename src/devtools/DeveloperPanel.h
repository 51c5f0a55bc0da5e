#pragma once

#include "devtools/ImGuiHost.h"
#include "devtools/console/DebugConsole.h"
#include "devtools/views/ConsoleView.h"
#include "devtools/views/HierarchyView.h"
#include "engine/window/WindowOverlay.h"

/// The developer's windows over the game. Once made, it stays until the game ends.
class DeveloperPanel final : public WindowOverlay {
public:
    /// Makes it, with every window hidden, when there is none.
    static DeveloperPanel& Get();
    static bool Exists();

    DebugConsole console;
    /// The console, with the state lines.
    bool isShown = false;
    bool showsHierarchy = false;
    bool showsInspector = false;
    bool showsAdverts = false;

    bool TakeEvent(const SDL_Event& event) override { return host_.TakeEvent(event); }
    void Draw(SDL_Renderer& renderer) override;

private:
    void DrawWindows(Deferred& later);
    void DrawConsole(Deferred& later);

    ImGuiHost host_;
    ConsoleView consoleView_;
    HierarchyView hierarchy_;
};
