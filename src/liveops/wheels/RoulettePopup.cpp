/*
 * Runs a wheel with a free spin and an advert spin, each with its own wait and required level.
 * Both end in Spin, which chooses the prize and turns the wheel; Pay then opens the reward popup
 * and starts the wait. Closing that popup calls OnPrizeCollected, which readies the wheel for a
 * remaining spin or closes it. IsBusy joins the flags set along this path and keeps a second spin
 * or an exit from cutting in.
 */
#include "liveops/wheels/RoulettePopup.h"

#include "backend/adverts/AdvertisementMgr.h"
#include "backend/companion/TolvaneEncMgr.h"
#include "backend/notifications/FirebasePushMgr.h"
#include "backend/records/Cooldown.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "backend/telemetry/Statistics.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/util/Qel_Utill.h"
#include "frontend/popups/AlertPopup.h"
#include "frontend/widgets/Countdown.h"
#include "liveops/rewards/RewardPopup.h"
#include "liveops/wheels/WheelPie.h"

REGISTER_COMPONENT(RoulettePopup);

namespace {

// Points at a field of the player's record, so the wait outlasts the popup. A spin at 10:00 allows
// the next at 16:00.
constexpr Cooldown kAdvertSpinWait{&UserInfo::lastAD_WheelSpinTime, std::chrono::hours(6)};
/// The levels from which the spins are offered when the schedule does not say.
constexpr int kFreeSpinLevel = 20;
constexpr int kAdvertSpinLevel = 10;
constexpr SpinStyle kSpin{.seconds = 4, .margin = 5, .tickSound = Sound::kMainSpin};

// A scheduled event's level replaces both defaults: with an event at level 15, both spins open at
// 15, and without one the free spin opens at 20 and the advert's at 10. The wait must be over as
// well.
bool IsDue(const Cooldown& wait, int unscheduledLevel) {
    const auto event = UserInfoMgr::SrvInfo().GetEventInfo(EVENT_TYPE::ET_LOBBY_ROULETTE);
    return UserInfoMgr::UserInfo().next_level >= (event ? event->level : unscheduledLevel) && wait.IsOver();
}

void RefreshLobbyTimer() {
    QelEventManager::dispatchEvent(EventId::kUpdateEvtTimer, ZEvent(EVENT_TYPE::ET_LOBBY_ROULETTE));
}

}  // namespace

void RoulettePopup::Describe(Description& d) {
    WheelPopup::Describe(d);
    d.Field("closeBtn", closeBtn);
    d.Field("spinBtnImg", spinBtnImg);
    d.Field("spinBtnText", spinBtnText);
    d.Field("adSpinBtnImg", adSpinBtnImg);
    d.Field("adBtn", adBtn);
    d.Field("adSpinBtnText", adSpinBtnText);
    d.Field("spinBtnGraySprite", spinBtnGraySprite);
    d.Field("greyOutline", greyOutline_);
    d.Handler("OnSpinButtonPressed", this, &RoulettePopup::OnSpinButtonPressed);
    d.Handler("OnAdSpinButtonPressed", this, &RoulettePopup::OnAdSpinButtonPressed);
}

bool RoulettePopup::isCanSpin() {
    return IsDue(kFreeSpinWait, kFreeSpinLevel);
}

bool RoulettePopup::isCanAD_Spin() {
    return IsDue(kAdvertSpinWait, kAdvertSpinLevel);
}

std::optional<DateTime> RoulettePopup::NextFreeSpinTime() {
    return kFreeSpinWait.End();
}

void RoulettePopup::OnStart() {
    WheelPopup::OnStart();
    LayOut<RoulettePie>(RouletteMgr::Get()->infos());
    UpdateBtnState();
    SpinReset();
}

void RoulettePopup::UpdateBtnState() {
    if (!isCanSpin()) ShowWait(*spinBtnImg, *spinBtnText, kFreeSpinWait, "Spin");
    if (!isCanAD_Spin()) ShowWait(*adSpinBtnImg, *adSpinBtnText, kAdvertSpinWait, "Free");
}

void RoulettePopup::ShowWait(Image& face, Label& caption, const Cooldown& wait, std::string readyTerm) {
    face.sprite = spinBtnGraySprite;
    caption.outline = greyOutline_;
    // Stays on the button when there is no end to count down to, as for a player below the
    // required level who has never spun.
    caption.SetText("00:00:00");
    if (const auto end = wait.End())
        Countdown::Run(caption, *end, [&caption, readyTerm] { caption.SetTerm(readyTerm); });
}

void RoulettePopup::OnSpinButtonPressed() {
    // ShowWait only repaints a button, so this check is what refuses a spin that is not due.
    if (IsBusy() || !isCanSpin()) return;
    closeBtn->SetActive(false);
    Spin(kFreeSpinWait);
    RefreshLobbyTimer();
    FirebasePushMgr::Get()->RemindOfFreeSpin();
    Statistics::CountFreeSpin();
}

void RoulettePopup::OnAdSpinButtonPressed() {
    if (IsBusy() || !isCanAD_Spin()) return;
    // Tested before anything is changed, so the popup stays usable when there is no connection.
    if (!WebConnector::isConnected()) return AlertPopup::Show(Localization::Translate("check network"));
    closeBtn->SetActive(false);
    Qel_Utill::DisableObj(*adBtn, true);
    advertDue_ = true;
    // Until the advert's answer is in, neither the free spin nor the back key may take the spin's place.
    AdvertisementMgr::Get()->ShowRewardAdFor(Object(),
                                             Bind(this, [this](bool isEarned) { OnAdvertClosed(isEarned); }));
}

void RoulettePopup::OnAdvertClosed(bool isEarned) {
    // Must be cleared before the test below, since IsBusy counts it and would otherwise stop every
    // advert spin here.
    advertDue_ = false;
    Qel_Utill::DisableObj(*adBtn, false);
    if (IsBusy()) return;
    // Without a reward there is no spin, so the close button hidden at the press comes back and
    // the wait is not started.
    if (!isEarned) return closeBtn->SetActive(true);
    Qel::Log("EarnedReward!!");
    TolvaneEncMgr::Get()->GetTolvanePoint(1);
    Statistics::CountRewardedAdvert(ADD_COUNT_TYPE::RouletteAD);
    Qel::Log("Spin!!");
    Spin(kAdvertSpinWait);
}

void RoulettePopup::OnQuitButtonPressed() {
    if (!IsBusy()) WheelPopup::OnQuitButtonPressed();
}

bool RoulettePopup::IsBusy() const {
    // advertDue_ covers the time before the wheel turns, and prizeDue_ runs on after it stops,
    // until the reward popup closes.
    return isSpining || prizeDue_ || advertDue_ || IsClosing();
}

void RoulettePopup::Spin(const Cooldown& wait) {
    const auto pieces = RouletteMgr::Get()->infos();
    // With nothing to win, the popup can be left again: prizeDue_ is still false and no wait has
    // begun.
    if (pieces.empty()) return closeBtn->SetActive(true);
    prizeDue_ = true;
    const int index = RouletteMgr::Get()->GetRandomIndex();
    Qel::Log("Spin PlayForward");
    // The index picks both the piece to stop at and its reward, so the wheel and the prize agree.
    // The prize and the wait are copied, as the callback outlives this call.
    SpinTo(index, kSpin, [this, prize = pieces[index].reward, wait] { Pay(prize, wait); });
}

void RoulettePopup::Pay(const Reward& prize, const Cooldown& wait) {
    // The wheel may be gone when the reward popup opens. The prize is then still shown and the
    // wait still started; only the return to the wheel is left out.
    RewardPopup::Pop([self = Ref(this), prize, wait](RewardPopup* popup) {
        // Saved together with the prize, so that quitting over its popup does not win the spin back.
        wait.Restart();
        popup->SetInfo(prize, UserInfoMgr::UserInfo().subscribed_vip);
        if (self) popup->OnClose.Add(self.Get(), [self, wait] { self->OnPrizeCollected(wait); });
    });
}

void RoulettePopup::OnPrizeCollected(const Cooldown& wait) {
    prizeDue_ = false;
    // Started a second time, so the wait counts from the collection: an advert prize shown at
    // 10:00 and collected at 10:05 allows the next such spin at 16:05.
    wait.Restart();
    UserInfoMgr::saveLocal();
    RefreshLobbyTimer();
    closeBtn->SetActive(true);
    // Needs the wait restarted above, or the spin just used would still count as ready.
    UpdateBtnState();
    // After a free spin the advert's may remain, or the other way round, and the wheel is then
    // made ready for it.
    if (isCanSpin() || isCanAD_Spin()) {
        SpinReset();
    } else {
        Close();
    }
}
