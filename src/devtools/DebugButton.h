#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

/// A scene's way into the developer panel. Outside developer mode it switches itself off, and no panel is
/// made. The panel draws the button, so that it can be pressed while the game's input is locked.
class DebugButton final : public Component {
public:
    static inline Ref<DebugButton> current;

    /// Shows the panel from the moment that this button makes it.
    bool ShowStart = false;

    /// Switches the button on, and makes the panel unless there is one already.
    void Create(bool show);
    void OnClickDBG();
    /// Gives the panel's console the game's commands, once.
    static void SetDbgFunc();

    /// Ignored while the button is switched off.
    void AddOrUpdateStateText(const std::string& key, const std::string& text);
    const std::map<std::string, std::string>& StateLines() const { return stateText; }

    /// Shows the hierarchy, and the inspector for what is selected in it.
    static void ShowHierachy();
    static void ToggleHierachy();
    static void ToggleInpector();

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::map<std::string, std::string> stateText;
};
