/*
 * Names the fields read from the wheel tables and their limits. accPercent is not among them,
 * because Prepare works it out from the percents.
 */
#include "liveops/wheels/WheelTables.h"

#include "foundation/util/Qel_Utill.h"

void RoulettePiece::Describe(Description& d) {
    d.Field("percent", percent).Within(0, kCertain);
    d.Field("reward", reward);
}

void BubbleRoulettePiece::Describe(Description& d) {
    d.Field("percent", percent).Within(0, kCertain);
    d.Field("count", count).Within(0, kLargestTableNumber);
}

std::optional<RouletteInfo> RouletteMgr::ReadTable() {
    return Qel_Utill::LoadJsnFile<RouletteInfo>(std::string("etc/Data/") + kTable);
}
