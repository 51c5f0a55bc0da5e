/*
 * Schedules local pushes for two rewards, with the title and text translated at the moment of
 * scheduling. A developer build adds a test push to each, due after one minute.
 */
#include "liveops/Reminders.h"

#include "backend/notifications/FirebasePushMgr.h"
#include "engine/text/Localization.h"
#include "foundation/EditedBuildOption.h"

using Localization::Translate;

namespace {

struct Terms {
    std::string_view title, text;
};

constexpr Terms kDailyBonus{"DailyBonusPushTitle", "DailyBonusPushDesc"};
constexpr Terms kFreeSpin{"LuckySpinBonusPushTitle", "LuckySpinBonusPushDesc"};
constexpr int kTestMinutes = 1;

// The member pointer selects title or text, so one function builds both parts of the test push.
std::string TestText(std::string_view Terms::*part) {
    return "Test Push\n" + Translate(kDailyBonus.*part) + "\n" + Translate(kFreeSpin.*part);
}

// The delay is passed on as whole minutes: two hours arrive as 120.
void Schedule(const Terms& terms, std::chrono::minutes after) {
    FirebasePushMgr::Get()->AddLocalPush(static_cast<int>(after.count()), Translate(terms.title),
                                         Translate(terms.text));
    if (EditedBuildOption::IsDeveloper())
        FirebasePushMgr::Get()->AddLocalPush(kTestMinutes, TestText(&Terms::title), TestText(&Terms::text));
}

}  // namespace

void Reminders::OfDailyBonus(std::chrono::minutes after) {
    Schedule(kDailyBonus, after);
}

void Reminders::OfFreeSpin(std::chrono::minutes after) {
    Schedule(kFreeSpin, after);
}
