#include "liveops/daily/FreeCoinPopup.h"

#include "backend/adverts/AdvertisementMgr.h"
#include "backend/companion/TolvaneEncMgr.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "backend/telemetry/Statistics.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/ui/AnimatedButton.h"
#include "foundation/util/DateText.h"
#include "frontend/popups/AlertPopup.h"
#include "liveops/Snooze.h"
#include "liveops/rewards/OwedBoxes.h"
#include "liveops/rewards/RewardPopup.h"

REGISTER_COMPONENT(FreeCoinPopup);

namespace {

constexpr int kCoinStep = 10;
constexpr auto kLastAdvertBox = RewardType::kBox2;
constexpr Snooze kSnooze{"DoNotShowFreeCoinPop"};

/// The record's count, which begins again on each new day of the device's calendar.
int& AdvertsToday() {
    using std::chrono::days;
    UserInfo& user = UserInfoMgr::UserInfo();
    const auto first = TryParseDate(user.lastRewardADTime);
    if (!first || floor<days>(*first) != floor<days>(WallClock::LocalNow())) user.todayFreeCoinAd = 0;
    return user.todayFreeCoinAd;
}

void PayAdvert(RewardPopup& popup) {
    const int earlier = AdvertsToday();
    UserInfo& user = UserInfoMgr::UserInfo();
    if (earlier == 0) user.lastRewardADTime = DateToText(WallClock::LocalNow());
    user.todayFreeCoinAd = earlier + 1;
    // The box is owed from the step that pays the last advert, so that a game that ends over the gold still
    // opens it later.
    if (!FreeCoinPopup::HasAdvertsLeft()) OwedBoxes::Add(kLastAdvertBox);
    popup.SetInfo(Reward{RewardType::kGold, FreeCoinPopup::CurrentCoin(earlier)}, false);
    UserInfoMgr::save();
    TolvaneEncMgr::Get()->GetTolvanePoint(1);
    if (!FreeCoinPopup::HasAdvertsLeft())
        popup.OnClose.Add(nullptr, [] { RewardPopup::PopOwedBox(kLastAdvertBox); });
}

}  // namespace

void FreeCoinPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("coinText", coinText);
    d.Field("descText", descText);
    d.Field("progressbar", progressbar);
    d.Field("btnReward", btnReward);
    d.Field("btnText", btnText);
    d.Field("doNotShowToggleRoot", doNotShowToggleRoot);
    d.Field("doNotShowToggle", doNotShowToggle);
    d.Handler("OnRecvRewardPressed", this, &FreeCoinPopup::OnRecvRewardPressed);
}

void FreeCoinPopup::Pop(std::function<void(FreeCoinPopup*)> onOpened) {
    BaseScreen::Pop<FreeCoinPopup>([onOpened = std::move(onOpened)](FreeCoinPopup* popup) {
        popup->HideDonotShowToggle();
        if (onOpened) onOpened(popup);
    });
}

bool FreeCoinPopup::HasAdvertsLeft() {
    return AdvertsToday() < kAdvertsPerDay;
}

bool FreeCoinPopup::isShowAdsPop() {
    return HasAdvertsLeft() && !kSnooze.IsRunning();
}

int FreeCoinPopup::CurrentCoin(int grade) {
    return kCoinStep * (grade + 1);
}

int FreeCoinPopup::TotalCoin() {
    return kCoinStep * kAdvertsPerDay * (kAdvertsPerDay + 1) / 2;
}

void FreeCoinPopup::OnStart() {
    Popup::OnStart();
    init();
}

void FreeCoinPopup::init() {
    const int watched = AdvertsToday();
    const bool isResting = HasAdvertsLeft() && !isShowAdsPop();
    coinText->SetText(HasAdvertsLeft() ? fmt::format("{} G", CurrentCoin(watched)) : "");
    descText->SetTerm(isResting ? "FreeCoins_Resting" : "FreeCoinsDesc", TotalCoin());
    progressbar->fillAmount = static_cast<float>(watched) / kAdvertsPerDay;
    btnText->SetTerm("Com_Watch", watched);
    btnReward->Object().SetActive(HasAdvertsLeft());
    btnReward->Interactable = !isResting;
}

void FreeCoinPopup::HideDonotShowToggle() {
    doNotShowToggleRoot->SetActive(false);
}

void FreeCoinPopup::OnRecvRewardPressed() {
    if (advertDue_ || IsClosing() || !isShowAdsPop()) return;
    if (!WebConnector::isConnected()) return AlertPopup::Show(Localization::Translate("check network"));
    advertDue_ = true;
    AdvertisementMgr::Get()->ShowRewardAdFor(Object(), Bind(this, [this](bool isEarned) {
                                                 advertDue_ = false;
                                                 isEarned ? GetReward() : Close();
                                             }));
}

void FreeCoinPopup::GetReward() {
    Statistics::CountRewardedAdvert(ADD_COUNT_TYPE::FreeCoinAD);
    RewardPopup::Pop([self = Ref(this)](RewardPopup* popup) {
        PayAdvert(*popup);
        if (!self) return;
        self->init();
        if (!HasAdvertsLeft()) self->Close();
    });
}

void FreeCoinPopup::Close() {
    if (advertDue_) return;
    if (doNotShowToggle->IsOn()) kSnooze.Start();
    Popup::Close();
}
