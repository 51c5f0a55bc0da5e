/*
 * Serves the wheel and free-coin buttons. OnCreate decides once whether the wheel is locked, by
 * the player's next level; later presses are put to LevelFlow::IsOffered, which must agree before
 * a popup opens.
 */
#include "ingame/results/ResultOffers.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/data/Description.h"
#include "engine/text/Label.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/ui/AnimatedButton.h"
#include "ingame/results/LevelFlow.h"
#include "liveops/daily/FreeCoinPopup.h"
#include "liveops/wheels/RoulettePopup.h"

namespace Corvalis {

REGISTER_COMPONENT(ResultOffers);

namespace {
constexpr int kDefaultWheelLevel = 10;
}

void ResultOffers::Describe(Description& d) {
    d.Field("roulleteRoot", roulleteRoot);
    d.Field("roulleteLock", roulleteLock);
    d.Field("wheelCaption", wheelCaption_);
    d.Handler("OnRoulettePressed", this, &ResultOffers::OnRoulettePressed);
    d.Handler("OnFreeCoinPressed", this, &ResultOffers::OnFreeCoinPressed);
}

void ResultOffers::OnCreate() {
    const auto wheel = UserInfoMgr::SrvInfo().GetEventInfo(EVENT_TYPE::ET_LOBBY_ROULETTE);
    // Without event data from the server the limit is 10: a player whose next_level is 9 finds the
    // wheel locked, and one at 10 finds it open.
    const int limit = wheel ? wheel->level : kDefaultWheelLevel;
    const bool isLocked = UserInfoMgr::UserInfo().next_level < limit;
    roulleteLock->SetActive(isLocked);
    roulleteRoot->SetEnabled(!isLocked);
    // The caption names the level that unlocks the wheel, so it is filled in just for a locked
    // one.
    if (isLocked) LevelFlow::ShowTitle(*wheelCaption_, limit);
}

void ResultOffers::OnRoulettePressed() {
    if (LevelFlow::IsOffered(*this)) BaseScreen::Pop<RoulettePopup>();
}

void ResultOffers::OnFreeCoinPressed() {
    if (LevelFlow::IsOffered(*this)) FreeCoinPopup::Pop();
}

}  // namespace Corvalis
