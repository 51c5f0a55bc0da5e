/*
 * Looks up rows of the tutorial table by stage or by title, loading the table on first use. The
 * loaded table is shared by all lookups, and the pointers they return lead into it.
 */
#include "ingame/tutorial/TutorialPopInfo.h"

#include <algorithm>

#include "backend/tables/DataBase.h"
#include "engine/core/Global.h"

namespace Corvalis {

namespace {

struct tutorialInfos : dataBase {
    std::vector<tutorialInfo> info;

    void Describe(Description& d) {
        dataBase::Describe(d);
        d.Field("info", info);
    }
};

Global<std::optional<tutorialInfos>> data;

template <class Value, class Field>
const tutorialInfo* FindRow(const Value& value, Field field) {
    // A failed load leaves the table empty, so the lookup gives null and the next one tries again.
    if (!*data && !TutorialPopInfo::Load()) return nullptr;
    const auto& rows = (*data)->info;
    const auto row = std::ranges::find(rows, value, field);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

void tutorialInfo::Describe(Description& d) {
    // -1 for a page that is looked up by its title alone.
    d.Field("stage", stage).Within(-1, kLargestTableNumber);
    d.Field("title", title);
    d.Field("desc", desc);
    d.Field("img", img);
}

// This replaces the whole table, even with nothing when loading fails, so rows found earlier must
// not be used after it.
bool TutorialPopInfo::Load() {
    *data = DataBase::Load<tutorialInfos>("TutorialPopInfo");
    return data->has_value();
}

const tutorialInfo* TutorialPopInfo::GetInfo(int stage) {
    return FindRow(stage, &tutorialInfo::stage);
}

const tutorialInfo* TutorialPopInfo::GetInfoByName(std::string_view title) {
    return FindRow(title, &tutorialInfo::title);
}

}  // namespace Corvalis
