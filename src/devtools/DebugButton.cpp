/*
 * Joins a scene's button to the one developer panel. On creation the button puts itself in
 * `current`, where the panel finds it to draw it and to read its state lines; a press, in turn,
 * flips the panel's `isShown`. The panel is made by the first call to `DeveloperPanel::Get`, and
 * outside developer mode OnCreate returns before it gets that far.
 */
#include "devtools/DebugButton.h"

#include "devtools/DeveloperPanel.h"
#include "devtools/console/DeveloperCommands.h"
#include "engine/data/Description.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/log/Qel.h"
#include "platform/Preferences.h"
#include "play/rules/GameLogic.h"

REGISTER_COMPONENT(DebugButton);

void DebugButton::Describe(Description& d) {
    d.Field("ShowStart", ShowStart);
    d.Handler("OnClickDBG", this, &DebugButton::OnClickDBG);
}

void DebugButton::OnCreate() {
    current = this;
    if (!EditedBuildOption::IsDeveloper()) return Object().SetActive(false);
    Create(ShowStart || Preferences::HasKey(EditedBuildOption::kDeveloperKey));
}

void DebugButton::OnUpdate() {
    if (const Corvalis::GameLogic* logic = Corvalis::GameLogic::Inst)
        AddOrUpdateStateText("dbgStepCount", std::to_string(logic->dbgStepCount));
}

void DebugButton::Create(bool show) {
    Object().SetActive(true);
    // Read before SetDbgFunc, whose call to Get makes the panel. A later button finds one there
    // and leaves its windows as they were.
    const bool isFirst = !DeveloperPanel::Exists();
    SetDbgFunc();
    if (!isFirst || !show) return;
    Qel::SetLog(true);
    DeveloperPanel::Get().isShown = true;
}

void DebugButton::SetDbgFunc() {
    DebugConsole& console = DeveloperPanel::Get().console;
    if (console.Commands().empty()) AddDeveloperCommands(console);
}

void DebugButton::OnClickDBG() {
    DeveloperPanel::Get().isShown ^= true;
}

void DebugButton::AddOrUpdateStateText(const std::string& key, const std::string& text) {
    // A `dbgStepCount` of 7 is kept as "dbgStepCount : 7", and a repeated key replaces its line.
    if (Object().IsActive()) stateText[key] = key + " : " + text;
}

void DebugButton::ShowHierachy() {
    DeveloperPanel& panel = DeveloperPanel::Get();
    panel.showsHierarchy = panel.showsInspector = true;
}

void DebugButton::ToggleHierachy() {
    DeveloperPanel::Get().showsHierarchy ^= true;
}

void DebugButton::ToggleInpector() {
    DeveloperPanel::Get().showsInspector ^= true;
}
