/*
 * Passes the score to its bar and keeps the event counter up to date. The counter is set up in
 * OnStart and rewritten whenever an event item is collected.
 */
#include "ingame/hud/GameUi.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/data/Description.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "ingame/hud/ScoreWidget.h"

namespace Corvalis {

REGISTER_COMPONENT(GameUi);

void GameUi::Describe(Description& d) {
    d.Field("ScoreWidget", ScoreWidget);
    d.Field("collectEventRoot", collectEventRoot);
    d.Field("eventItemCollectCount", eventItemCollectCount);
}

void GameUi::OnStart() {
    RefreshCollectEvent();
    QelEventManager::addEventListener(EventId::kOnEventItemCollected, this, &GameUi::ShowCollectCount, this);
}

void GameUi::UpdateScore(int score) {
    ScoreWidget->UpdateProgressBar(score);
}

void GameUi::RefreshCollectEvent() {
    ShowCollectCount();
    // Must follow ShowCollectCount, which turns the counter on regardless; this then hides it if
    // the event is not active or the count is negative.
    collectEventRoot->SetActive(SrvInfo::isActivated(EVENT_TYPE::ET_COLLECT_ITEM, true) &&
                                UserInfoMgr::UserInfo().collectItemCount >= 0);
}

void GameUi::ShowCollectCount() {
    collectEventRoot->SetActive(true);
    eventItemCollectCount->SetText(std::to_string(UserInfoMgr::UserInfo().collectItemCount));
}

}  // namespace Corvalis
