/*
 * Builds the scrolling level map and answers questions about its buttons. On creation it turns the
 * size of the level table into a number of slots and pages, adds one record per page to the
 * InfiniteList, then trims the content to end just after the last level. The list's items are
 * LevelScrollItem pages, which fill themselves from those records and read the static counts kept
 * here. Lookups go through these pages, so they find only levels that a page is showing at that
 * moment.
 */
#include "frontend/map/LevelScrollCtrl.h"

#include "backend/tables/LevelBasicInfoMgr.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "frontend/map/LevelAvatar.h"
#include "frontend/map/LevelScrollItem.h"

REGISTER_COMPONENT(LevelScrollCtrl);

namespace {

constexpr int kPage = LevelScrollCtrl::levelCountPerPrefab;
/// A last page with this many levels is followed by an empty one.
constexpr int kNearlyFullPage = 20;
/// The empty road between the last level and the clouds, counted in levels.
constexpr int kRoadAfterLastLevel = 2;

constexpr int kTrialIndex = 5;
constexpr int kTrialRange = 25;

// The counts are static and outlive the map object, so they are put back to their declared values
// here.
const ResetHook reset{[] {
    LevelScrollCtrl::levelCount = LevelScrollCtrl::kLevelCountBeforeBuilding;
    LevelScrollCtrl::addPadCount = 0;
}};

}  // namespace

void LevelScrollCtrl::Describe(Description& d) {
    d.Field("avatarPrefab", avatarPrefab);
    d.Field("CurLevelIndicator", CurLevelIndicator);
    d.Handler("AddItem", this, &LevelScrollCtrl::AddItem);
    d.Handler("InsertItem", this, &LevelScrollCtrl::InsertItem);
    d.Handler("AddRange", this, &LevelScrollCtrl::AddRange);
    d.Handler("InsertRange", this, &LevelScrollCtrl::InsertRange);
    d.Handler("RemoveAtItem", this, &LevelScrollCtrl::RemoveAtItem);
    d.Handler("RemoveRange", this, &LevelScrollCtrl::RemoveRange);
    d.Handler("Clear", this, &LevelScrollCtrl::Clear);
    d.Handler("MovePositionAt", this, &LevelScrollCtrl::MovePositionAt);
    d.Handler("MovePositionAtStart", this, &LevelScrollCtrl::MovePositionAtStart);
    d.Handler("MovePositionAtEnd", this, &LevelScrollCtrl::MovePositionAtEnd);
}

void LevelScrollCtrl::OnCreate() {
    MonoSingle::OnCreate();
    // The counts come first: the loop below needs Count, and pages read LastLevel() to decide
    // which buttons to show.
    CountSlots(LevelBasicInfoMgr::Get()->GetCount());
    for (int page = 0; page < Count; ++page) AddItem();
    EndMapAfterLastLevel();
}

void LevelScrollCtrl::CountSlots(int levels) {
    const int rest = levels % kPage;
    // A full or nearly full last page is padded until one slot falls on a further page. 48 levels
    // get 1 empty slot, making 49 slots and 3 pages; 44 levels (rest 20) get 5, which also makes
    // 49. With 43 levels the rest is 19, so nothing is added and 2 pages remain.
    addPadCount = rest == 0 ? 1 : rest >= kNearlyFullPage ? kPage + 1 - rest : 0;
    levelCount = levels + addPadCount;
    // Rounds up, so a page that is only partly used still counts.
    Count = (levelCount + kPage - 1) / kPage;
}

void LevelScrollCtrl::EndMapAfterLastLevel() {
    // One level's share of a page's length. With 100 levels there are 5 pages, 120 levels long,
    // but the content is cut to 102 steps.
    const float step = InfiniteScroll().itemSize / kPage;
    Contents().SetSize({Contents().Size().x, static_cast<float>(LastLevel() + kRoadAfterLastLevel) * step});
}

ScrollItemData LevelScrollCtrl::NextRecord() {
    // The index starts at -1 and is raised before use, so successive records begin at levels 1,
    // 25, 49 and so on. Inserted records draw on the same count as added ones.
    return {++index * kPage + 1};
}

InfiniteList& LevelScrollCtrl::InfiniteScroll() const {
    return *GetComponent<InfiniteList>();
}

SceneObject& LevelScrollCtrl::Contents() const {
    return *InfiniteScroll().content;
}

std::vector<LevelScrollItem*> LevelScrollCtrl::Pages() const {
    std::vector<LevelScrollItem*> pages;
    // The cast is unchecked, so the list may hold no items but LevelScrollItem.
    for (ListItem* item : InfiniteScroll().Items()) pages.push_back(static_cast<LevelScrollItem*>(item));
    return pages;
}

void LevelScrollCtrl::MovePositionAtButton(int btnNum) {
    const int page = btnNum / kPage;
    Qel::LogFormat("target button : {}", btnNum);
    Qel::LogFormat("prefabIndex : {}", page);
    // The offset is measured from the middle of the page, in page lengths. Level 30 gives page 1
    // and 6/24 - 0.5 = -0.25, a quarter page before its middle. Level 24 gives page 1 and -0.5,
    // the border between the first two pages; for a last level of 48 the padding provides the page
    // 2 that this division asks for.
    const float fromMiddle = static_cast<float>(btnNum % kPage) / kPage - 0.5f;
    InfiniteScroll().ScrollTo(page, InfiniteScroll().itemSize * fromMiddle);
}

void LevelScrollCtrl::MovePositionAtButton() {
    MovePositionAtButton(Random::Looks().Range(1, levelCount));
}

LevelButton* LevelScrollCtrl::GetLevelButton(int btnNum) const {
    for (const LevelScrollItem* page : Pages()) {
        if (LevelButton* button = page->GetButton(btnNum)) return button;
    }
    return nullptr;
}

std::vector<LevelButton*> LevelScrollCtrl::LevelButtons() const {
    std::vector<LevelButton*> buttons;
    for (const LevelScrollItem* page : Pages()) {
        for (int place = 0; place < levelCountPerPrefab; ++place) {
            // An unfilled page returns null for every place and so adds nothing, as do hidden
            // buttons.
            if (LevelButton* button = page->GetButton(page->StartLevelNum + place)) buttons.push_back(button);
        }
    }
    return buttons;
}

void LevelScrollCtrl::UpdateContents() {
    // A page skips its refill when its first level is unchanged. Forgetting that number makes the
    // coming update set its buttons again.
    for (LevelScrollItem* page : Pages()) page->StartLevelNum = LevelScrollItem::kUnfilled;
    InfiniteScroll().UpdateContents();
}

void LevelScrollCtrl::SortHierachy() {
    // Higher first levels sort to the front of the order, so lower pages come later and are drawn
    // over them. Pages must already hold their new StartLevelNum when this runs.
    InfiniteScroll().SortItems([](const ListItem& a, const ListItem& b) {
        return static_cast<const LevelScrollItem&>(a).StartLevelNum >
               static_cast<const LevelScrollItem&>(b).StartLevelNum;
    });
}

LevelAvatar& LevelScrollCtrl::GetAvatar() {
    // The avatar is made on first request and kept. It belongs to the content rather than to a
    // page, so it is not tied to a page that gets recycled.
    if (!levelAvatar) levelAvatar = &avatarPrefab.Instantiate<LevelAvatar>(&Contents());
    return *levelAvatar;
}

void LevelScrollCtrl::SetVIPImage(bool active) {
    // Does nothing before the avatar exists; it is not created just for this.
    if (levelAvatar) levelAvatar->SetVIPImage(active);
}

void LevelScrollCtrl::LogOutFacebook() {
    if (levelAvatar) levelAvatar->LogOutFacebook();
}

void LevelScrollCtrl::AddItem() {
    InfiniteScroll().Add(NextRecord());
}

void LevelScrollCtrl::InsertItem() {
    InfiniteScroll().Insert(0, NextRecord());
}

void LevelScrollCtrl::AddRange() {
    for (int i = 0; i < kTrialRange; ++i) AddItem();
}

void LevelScrollCtrl::InsertRange() {
    // Inserting at i rather than at 0 keeps the new records in ascending order at the head of the
    // list.
    for (int i = 0; i < kTrialRange; ++i) InfiniteScroll().Insert(i, NextRecord());
}

void LevelScrollCtrl::RemoveAtItem() {
    InfiniteScroll().Remove(kTrialIndex);
}

void LevelScrollCtrl::RemoveRange() {
    InfiniteScroll().Remove(0, kTrialRange);
}

void LevelScrollCtrl::Clear() {
    InfiniteScroll().Clear();
}

void LevelScrollCtrl::MovePositionAt() {
    InfiniteScroll().ScrollTo(kTrialIndex);
}

void LevelScrollCtrl::MovePositionAtStart() {
    InfiniteScroll().SetFraction(0);
}

void LevelScrollCtrl::MovePositionAtEnd() {
    InfiniteScroll().SetFraction(1);
}
