/*
 * Numbers the level buttons of fixed map pages. The root sorts the pages below it by the number in
 * their names and gives each a first level, and a page then counts upwards through its own
 * buttons.
 */
#include "frontend/map/LevelMap.h"

#include <algorithm>
#include <charconv>

#include "backend/records/UserInfoMgr.h"
#include "engine/data/Description.h"
#include "frontend/map/LevelButton.h"
#include "frontend/map/LevelScrollCtrl.h"

REGISTER_COMPONENT(LevelMap);
REGISTER_COMPONENT(LevelMapRoot);

namespace {

/// The number in brackets, or 0.
int PageNumber(const LevelMap* map) {
    const std::string& name = map->Name();
    int number = 0;
    // "LevelRoad (12)" gives 12, as parsing stops at the closing bracket. Without digits there,
    // from_chars leaves the 0 as it was.
    if (const size_t bracket = name.find('('); bracket != std::string::npos)
        std::from_chars(name.data() + bracket + 1, name.data() + name.size(), number);
    return number;
}

}  // namespace

void LevelMap::Describe(Description& d) {
    d.Field("StartLevelNum", StartLevelNum);
}

std::vector<LevelButton*> LevelMap::BtnList() const {
    return Object().GetComponentsInChildren<LevelButton>(true);
}

void LevelMap::SetButtons(int start) {
    StartLevelNum = start;
    SetButtons();
}

void LevelMap::SetButtons() {
    int level = StartLevelNum;
    for (LevelButton* button : BtnList()) {
        // Off the special stages, buttons past the last slot are hidden. The count goes on over
        // them, so a button's level depends only on its place.
        button->Object().SetActive(UserInfoMgr::isSpecialStage() || level <= LevelScrollCtrl::levelCount);
        if (button->Object().IsActive()) button->SetLevel(level);
        ++level;
    }
}

void LevelMapRoot::Describe(Description& d) {
    d.Handler("TestSetButtons", this, &LevelMapRoot::TestSetButtons);
}

void LevelMapRoot::SetButtons(bool autoSet) {
    std::vector<LevelMap*> maps = Object().GetComponentsInChildren<LevelMap>();
    std::ranges::stable_sort(maps, {}, PageNumber);
    int start = 1;
    for (LevelMap* map : maps) {
        // With autoSet the pages begin at 1, 25, 49 and so on, however many buttons each has.
        map->SetButtons(autoSet ? start : map->StartLevelNum);
        start += lvGap;
    }
}
