/*
 * Keeps each level table as a map keyed by level number, filled on the first lookup, and directs
 * static lookups to the normal or the event table. It can also write out a starter table.
 */
#include "backend/tables/LevelBasicInfoMgr.h"

#include "backend/records/RecordJson.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/core/Log.h"
#include "foundation/util/Qel_Utill.h"

bool LevelTable::Load() {
    const auto data = DataBase::Load<LevelBasicInfo>(name_);
    if (!data) return false;
    // Cleared only once the new rows are in hand. Pointers that Find gave out earlier dangle from
    // here on.
    dicData.clear();
    for (const LevelBasic& row : data->info) {
        if (!dicData.emplace(row.lv, row).second)
            Log::Error(fmt::format("{} has two rows for level {}", name_, row.lv));
    }
    return isLoaded_ = true;
}

const LevelBasic* LevelTable::Find(int lv) {
    // Count comes before the search because it triggers the first load.
    const int count = Count();
    if (const auto found = dicData.find(lv); found != dicData.end()) return &found->second;
    Qel::LogErrorFormat("{}Mgr has no level {} among its {} rows", name_, lv, count);
    return nullptr;
}

int LevelTable::Count() {
    if (!isLoaded_) Load();
    return static_cast<int>(dicData.size());
}

const LevelBasic* LevelBasicInfoMgr::GetInfo(int lv) {
    return UserInfoMgr::isSpecialStage() ? EventLevelBasicInfoMgr::Get()->GetInfo(lv) : Get()->GetInfo_(lv);
}

void LevelBasicInfoMgr::MakeIntialData() {
    constexpr int kRows = 1000;
    LevelBasicInfo table;
    table.ver = 1;
    for (int lv = 1; lv <= kRows; ++lv) {
        // Level 5 gives 1 and "box1", level 10 gives 2 and level 20 gives 3, both "box2"; level 7
        // gives 0 and no box.
        const int difficulty = (lv % 5 == 0) + (lv % 10 == 0) + (lv % 20 == 0);
        table.info.push_back({lv, difficulty == 0 ? "" : difficulty == 1 ? "box1" : "box2", difficulty});
    }
    Qel_Utill::SaveText("/LevelBasicInfo.json", RecordToText(table, JsonLayout::Indented));
}
