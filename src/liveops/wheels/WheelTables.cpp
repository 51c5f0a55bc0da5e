#include "liveops/wheels/WheelTables.h"

#include "foundation/util/Qel_Utill.h"

void RoulettePiece::Describe(Description& d) {
    d.Field("percent", percent);
    d.Field("reward", reward);
}

void BubbleRoulettePiece::Describe(Description& d) {
    d.Field("percent", percent);
    d.Field("count", count);
}

std::optional<RouletteInfo> RouletteMgr::ReadTable() {
    return Qel_Utill::LoadJsnFile<RouletteInfo>(std::string("etc/Data/") + kTable);
}
