#include "frontend/lives/LivesCounter.h"

#include "backend/economy/CheckForFreeLives.h"
#include "engine/data/Description.h"
#include "engine/text/Label.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/util/Qel_Utill.h"
#include "frontend/lives/BuyLivesPopup.h"

REGISTER_COMPONENT(LivesCounter);

void LivesCounter::Describe(Description& d) {
    d.Field("lives", lives_);
    d.Field("livesText", livesText_);
    d.Field("timeText", timeText_);
    d.Handler("OnLivesPressed", this, &LivesCounter::OnLivesPressed);
}

void LivesCounter::OnStart() {
    lives_->Subscribe({this, &LivesCounter::ShowCountdown}, {this, &LivesCounter::ShowFull});
}

void LivesCounter::OnLivesPressed() {
    BaseScreen::Pop<BuyLivesPopup>();
}

void LivesCounter::ShowCountdown(std::chrono::seconds timeLeft, int lives) {
    livesText_->SetText(std::to_string(lives));
    timeText_->SetText(Qel_Utill::SecToTimeStr(static_cast<double>(timeLeft.count()), false));
}

void LivesCounter::ShowFull(int lives) {
    livesText_->SetText(std::to_string(lives));
    timeText_->SetTerm("Full");
}
