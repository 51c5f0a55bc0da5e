/*
 * Fills one recycled page of the map with buttons, scenery and possibly the avatar. The list
 * passes in a record with the page's first level; if that differs from the level already shown,
 * the page is rebuilt, the controller reorders all pages and pageFilled is raised. StartLevelNum
 * is the state everything else derives from, and a value of 0 or less means the page shows nothing
 * yet.
 */
#include "frontend/map/LevelScrollItem.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/data/Description.h"
#include "frontend/map/LevelAvatar.h"
#include "frontend/map/LevelButton.h"
#include "frontend/map/LevelScrollCtrl.h"

REGISTER_COMPONENT(LevelScrollItem);

void LevelScrollItem::Describe(Description& d) {
    d.Field("bgs", bgs);
    d.Field("bg", bg);
    d.Field("firsItemRoad", firsItemRoad);
}

void LevelScrollItem::OnCreate() {
    for (LevelButton* button : Object().GetComponentsInChildren<LevelButton>(true))
        BtnList.emplace_back(button);
}

void LevelScrollItem::UpdateItemData(const std::any& data) {
    Object().SetActive(true);
    // any_cast throws if the record is of another type. A page that returns with the same first
    // level keeps its buttons and scenery.
    if (const int start = std::any_cast<ScrollItemData>(data).startNumber; start != StartLevelNum) {
        SetButtons(start);
        ShowScenery();
        LevelScrollCtrl::Inst->SortHierachy();
        LevelScrollCtrl::Inst->pageFilled.Invoke();
    }
    // Outside the condition, since the next level to play may have changed while the page's own
    // levels did not.
    SetAvatar();
}

void LevelScrollItem::ShowScenery() {
    // First levels 1, 25 and 49 give pages 0, 1 and 2. With 3 regions, page 3 (level 73) shows the
    // first region again. The list of regions must not be empty, as its size is the divisor.
    const auto page = static_cast<size_t>(StartLevelNum / LevelScrollCtrl::levelCountPerPrefab);
    for (SceneObject* region : bg->Children()) region->Destroy();
    bgs[page % bgs.size()].Instantiate(bg);
    firsItemRoad->SetActive(page == 0);
}

void LevelScrollItem::SetButtons(int start) {
    StartLevelNum = start;
    SetButtons();
}

void LevelScrollItem::SetButtons() {
    if (StartLevelNum <= 0) return;
    int level = StartLevelNum;
    for (LevelButton* button : BtnList) {
        // The empty slots that pad the map's end get no visible button, which also makes GetButton
        // return null for them.
        button->Object().SetActive(level <= LevelScrollCtrl::LastLevel());
        if (button->Object().IsActive()) button->SetLevel(level);
        ++level;
    }
}

LevelButton* LevelScrollItem::GetButton(int btnNum) const {
    const int place = btnNum - StartLevelNum;
    if (StartLevelNum <= 0 || place < 0 || place >= std::ssize(BtnList)) return nullptr;
    LevelButton* button = BtnList[static_cast<size_t>(place)];
    return button->Object().IsActive() ? button : nullptr;
}

void LevelScrollItem::SetAvatar() const {
    if (const LevelButton* button = GetButton(UserInfoMgr::NextPlayLevel()))
        LevelScrollCtrl::Inst->GetAvatar().PlaceAt(*button);
}
