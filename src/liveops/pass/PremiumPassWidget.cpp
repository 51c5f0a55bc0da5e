/*
 * Shows the pass progress on start and again on each timer event, and opens the pass popup on a
 * press, unless one is already there, so that a second press does not stack another.
 */
#include "liveops/pass/PremiumPassWidget.h"

#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "liveops/pass/PremiumPassPopup.h"

REGISTER_COMPONENT(PremiumPassWidget);

void PremiumPassWidget::Describe(Description& d) {
    progress_.Describe(d);
    d.Handler("OnPassButtonPressed", this, &PremiumPassWidget::OnPassButtonPressed);
}

void PremiumPassWidget::OnStart() {
    progress_.Show();
    QelEventManager::addEventListener(EventId::kUpdateEvtTimer, this, [this] { progress_.Show(); });
}

void PremiumPassWidget::OnPassButtonPressed() {
    if (!BaseScreen::GetPopup<PremiumPassPopup>()) BaseScreen::Pop<PremiumPassPopup>();
}
