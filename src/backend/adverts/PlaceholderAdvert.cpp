/*
 * Covers the screen with a countdown and reports once how it ended. Show builds the object from
 * its template, hands it the completion and starts the routine. The leave button, the back key and
 * the end of the countdown all close it through OnLeaveAdvertPressed.
 */
#include "backend/adverts/PlaceholderAdvert.h"

#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/data/Description.h"
#include "engine/data/Template.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/screens/BackKeyManager.h"

namespace {
constexpr float kSecondsOfThanks = 0.6f;
}

REGISTER_COMPONENT(PlaceholderAdvert);

void PlaceholderAdvert::Show(bool isRewarded, Completion onClosed) {
    auto& advert = Template("Adverts/FullScreen").Instantiate<PlaceholderAdvert>();
    advert.onClosed_ = std::move(onClosed);
    advert.promiseText_->SetTerm(isRewarded ? "AdvertRewardFollows" : "AdvertGameFollows");
    advert.StartRoutine(advert.CountDown());
}

void PlaceholderAdvert::OnLeaveAdvertPressed() {
    Object().Destroy();
    // Taking the completion out before calling it keeps a second press from answering again.
    CallIfSet(std::exchange(onClosed_, {}), wasWatched_);
}

void PlaceholderAdvert::Describe(Description& d) {
    d.Field("countText", countText_);
    d.Field("promiseText", promiseText_);
    d.Field("progress", progress_);
    d.Field("doneMark", doneMark_);
    d.Handler("OnLeaveAdvertPressed", this, &PlaceholderAdvert::OnLeaveAdvertPressed);
}

void PlaceholderAdvert::OnCreate() {
    Object().KeepAcrossScenes();
    BackKeyManager::Subscribe(BackKeyAction::ClosePopup, {this, &PlaceholderAdvert::OnLeaveAdvertPressed});
}

Routine PlaceholderAdvert::CountDown() {
    // Unscaled time keeps the countdown running when the game's time is slowed or stopped.
    // Rounding up shows 3, 2, 1: with 0.6 seconds left the text is still 1.
    for (float elapsed = 0; elapsed < kSeconds; elapsed += Clock::UnscaledDelta()) {
        countText_->SetText(std::to_string(static_cast<int>(std::ceil(kSeconds - elapsed))));
        progress_->fillAmount = elapsed / kSeconds;
        co_await NextFrame();
    }
    // Set before the thanks, so leaving during them still counts as watched.
    wasWatched_ = true;
    progress_->fillAmount = 1;
    countText_->SetText("");
    doneMark_->SetActive(true);
    co_await RealSeconds(kSecondsOfThanks);
    OnLeaveAdvertPressed();
}
