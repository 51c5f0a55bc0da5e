#include "ingame/results/ResultOffers.h"

#include "backend/adverts/AdvertRewardHold.h"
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
    const int limit = wheel ? wheel->level : kDefaultWheelLevel;
    const bool isLocked = UserInfoMgr::UserInfo().next_level < limit;
    roulleteLock->SetActive(isLocked);
    roulleteRoot->SetEnabled(!isLocked);
    if (isLocked) LevelFlow::ShowTitle(*wheelCaption_, limit);
}

bool ResultOffers::IsOffered() const {
    const Popup* popup = Object().GetComponentInParent<Popup>();
    return !popup || (!popup->IsClosing() && !AdvertRewardHold::IsOn(popup->Object()));
}

void ResultOffers::OnRoulettePressed() {
    if (IsOffered()) BaseScreen::Pop<RoulettePopup>();
}

void ResultOffers::OnFreeCoinPressed() {
    if (IsOffered()) FreeCoinPopup::Pop();
}

}  // namespace Corvalis
