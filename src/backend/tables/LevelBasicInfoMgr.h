#pragma once

#include <map>
#include <string>

#include "backend/tables/LevelBasicInfo.h"
#include "foundation/singletons/MonoSingleton.h"

/// A table of levels, loaded on first use. Of two rows for one level the first counts.
class LevelTable {
public:
    explicit LevelTable(std::string name) : name_(std::move(name)) {}

    /// When it fails, the rows stay as they were.
    bool Load();
    const LevelBasic* Find(int lv);
    int Count();

private:
    std::string name_;
    std::map<int, LevelBasic> dicData;
    bool isLoaded_ = false;
};

class LevelBasicInfoMgr final : public MonoSingleton<LevelBasicInfoMgr> {
public:
    /// From the table of the map that the player is on; null for a level without a row.
    static const LevelBasic* GetInfo(int lv);

    /// From the normal map's table.
    const LevelBasic* GetInfo_(int lv) { return table_.Find(lv); }
    /// The number of levels on the normal map.
    int GetCount() { return table_.Count(); }
    bool Load() { return table_.Load(); }

    /// Writes a table of 1000 plain rows to the data folder, for a designer to start from.
    static void MakeIntialData();

private:
    LevelTable table_{"LevelBasicInfo"};
};

class EventLevelBasicInfoMgr final : public MonoSingleton<EventLevelBasicInfoMgr> {
public:
    const LevelBasic* GetInfo(int lv) { return table_.Find(lv); }
    int GetCount() { return table_.Count(); }
    bool Load() { return table_.Load(); }

private:
    LevelTable table_{"EventLevelBasicInfo"};
};
