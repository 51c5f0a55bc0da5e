#pragma once

#include <vector>

#include "engine/scene/Component.h"

class LevelButton;

/// A page that is not recycled, as on the special stages' map. Its buttons are those below it, in order.
class LevelMap final : public Component {
public:
    int StartLevelNum = 1;

    void SetButtons(int start);
    void SetButtons();
    std::vector<LevelButton*> BtnList() const;

    void Describe(Description& d) override;
};

/// A layout tool: numbers the pages below it, which are named "LevelRoad (1)", "LevelRoad (2)" and so on.
class LevelMapRoot final : public Component {
public:
    static constexpr int lvGap = 24;

    /// Without `autoSet` each page keeps its first level.
    void SetButtons(bool autoSet);
    void TestSetButtons() { SetButtons(true); }

    void Describe(Description& d) override;
};
