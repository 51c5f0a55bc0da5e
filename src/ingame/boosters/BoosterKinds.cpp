/*
 * Holds the fixed differences between the boosters and opens the player's stock of each.
 */
#include "ingame/boosters/BoosterKinds.h"

#include <array>

#include "backend/records/UserInfoMgr.h"
#include "foundation/sound/SoundNames.h"

namespace Corvalis {

const BoosterKind& BoosterKind::Of(PurchasableBoosterBubbleType type) {
    using enum SpineImagePopType;
    // The enum's value is the index, so the rows must keep the enum's order.
    static constexpr std::array<BoosterKind, 5> kKinds{{
        {"Com_Bomb_Desc", Sound::kGameIdleBomb, BombActivate},
        {"Com_Rainbow_Desc", Sound::kGameIdleRainbow, NukeBombActivate},
        {"Com_Lightning_Desc", Sound::kGameIdleLightning, LineBombActivate},
        {"Com_Rocket_Desc", Sound::kGameIdleRocket, FireBallActivate},
        {"Booster_Undo_Desc"},
    }};
    return kKinds.at(static_cast<size_t>(type));
}

int& OwnedBoosters(PurchasableBoosterBubbleType type) {
    // The key is the enumerator's name, so renaming one loses the stock kept under it. Charge
    // writes through this reference.
    return UserInfoMgr::UserInfo().num_boosters[std::string(EnumName(type))];
}

}  // namespace Corvalis
