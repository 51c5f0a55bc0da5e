/*
 * Shows the companion account's state and points, and trades watched adverts for more points.
 * SetText redraws everything from the service and the player's record; it runs on creation, on
 * each state event while linked, and after the reward effect. A reward passes from the advert to
 * the point request, then to the counters, and last to a coin flight that ends in SetText. The
 * counters are saved locally as soon as they change.
 */
#include "liveops/companion/TolvanePopup.h"

#include "backend/adverts/AdvertisementMgr.h"
#include "backend/companion/TolvaneEncMgr.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "backend/telemetry/Statistics.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/timing/DelayedCall.h"
#include "foundation/ui/AnimatedButton.h"
#include "foundation/util/DateText.h"
#include "frontend/lobby/LevelScreen.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"
#include "liveops/companion/TolvaneToastPopup.h"
#include "platform/services/GamesPlatform.h"
#include "platform/services/Services.h"

REGISTER_COMPONENT(TolvanePopup);

namespace {

constexpr int kPointsPerAdvert = 2;
constexpr float kEffectPause = 1;
constexpr int64_t kAccountUnknown = -1;

// Resets the daily counts and their dates; the accumulated points stay.
void ClearCounters() {
    UserInfo& record = UserInfoMgr::UserInfo();
    record.tolvaneAD_Count = record.tolvaneTodayPoint = 0;
    record.lastVaskAD_ViewTime.clear();
    record.lastVaskRewardTime.clear();
    UserInfoMgr::saveLocal();
}

void CountAdvert() {
    Statistics::CountRewardedAdvert(ADD_COUNT_TYPE::TolvaneAD);
    UserInfo& record = UserInfoMgr::UserInfo();
    // Adds to what the accessor reports, not to the raw field, just as SetText reads the count.
    record.tolvaneAD_Count = record.TolvaneAD_Count() + 1;
    record.lastVaskAD_ViewTime = CompanionDateToText(UserInfo::KorNow());
    UserInfoMgr::saveLocal();
}

bool IsSignedIn() {
    const auto user = Services::Get().gamesPlatform->SignedInUser();
    // A user with an empty id counts as signed out.
    return user && !user->id.empty();
}

}  // namespace

void TolvanePopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("vyqSnNum", vyqSnNum);
    d.Field("curVyqPoint", curVyqPoint);
    d.Field("accVyqPoint", accVyqPoint);
    d.Field("btnText", btnText);
    d.Field("EffectposDummy", EffectposDummy);
    d.Field("adRewardBtn", adRewardBtn);
    d.Field("adRewardDesc", adRewardDesc);
    d.Handler("OnClickGoTolvane", this, &TolvanePopup::OnClickGoTolvane);
    d.Handler("OnClickTolvaneAD", this, &TolvanePopup::OnClickTolvaneAD);
}

void TolvanePopup::OnCreate() {
    Popup::OnCreate();
    SetText();
    QelEventManager::addEventListener(EventId::kCheckTolvaneState, this, &TolvanePopup::OnStateChanged, this);
}

// A lost link closes the popup, while a present one only refreshes its labels.
void TolvanePopup::OnStateChanged() {
    Qel::LogFormat("Recv : check_tolvane_state {}", TolvaneEncMgr::Get()->Account());
    TolvaneEncMgr::Get()->isLogin() ? SetText() : Close();
}

void TolvanePopup::SetText() {
    const TolvaneEncMgr& service = *TolvaneEncMgr::Get();
    UserInfo& record = UserInfoMgr::UserInfo();
    const bool isLinked = service.isLogin();
    // Unlinked, the counts show as zero whatever the record still holds.
    const int adverts = isLinked ? record.TolvaneAD_Count() : 0;
    std::string today = std::to_string(isLinked ? record.TolvaneTodayPoint() : 0);
    // At the maximum the day's points stand for both halves, so 10 becomes "10/10".
    if (isLinked && service.IsMax()) today += "/" + today;

    // With a limit of 5, the button still works after 4 adverts and is disabled after the fifth.
    adRewardBtn->GetComponent<AnimatedButton>()->Interactable = isLinked && adverts < maxVyqAd;
    btnText->SetText(isLinked ? "Tolvane 확인하기" : "연동하기");
    vyqSnNum->SetText(fmt::format("유저 SN : {0}", isLinked ? std::to_string(service.Account()) : "???"));
    curVyqPoint->SetText(fmt::format("금일 획득 Vyq 포인트 : {0} Vyq", today));
    accVyqPoint->SetText(fmt::format("누적 Vyq 포인트 : {0} Vyq", isLinked ? record.tolvaneAccPoint : 0));
    adRewardDesc->SetText(fmt::format("무료 2 Vyq 포인트 얻기 [{0}/{1}]", adverts, maxVyqAd));
}

// The order of the checks matters. Being offline is ruled out first, then an unknown account,
// which clears the daily counters before linking starts. A linked player goes to the app, and an
// unlinked one needs a platform sign-in before linking.
void TolvanePopup::OnClickGoTolvane() {
    TolvaneEncMgr& service = *TolvaneEncMgr::Get();
    if (!WebConnector::isConnected()) {
        TolvaneToastPopup::Show("네트워크를 확인 하세요.");
    } else if (service.Account() == kAccountUnknown) {
        ClearCounters();
        service.GoTolvane();
    } else if (service.isLogin()) {
        service.excuteApp();
    } else if (IsSignedIn()) {
        service.GoTolvane();
    } else {
        TolvaneToastPopup::Show("로그인이 되어 있지 않습니다.");
    }
}

void TolvanePopup::OnClickTolvaneAD() {
    // An advert that was not watched to its reward changes nothing, neither points nor counters.
    AdvertisementMgr::Get()->ShowRewardAd(Bind(this, [this](bool isWatched) {
        if (isWatched) GetReward();
    }));
}

// The advert is counted once the service has answered, and the answer itself is ignored. The pause
// here and the one in SetEffect add up, so the coin starts after 1 + 1 = 2. The labels are redrawn
// only when the flight is complete.
void TolvanePopup::GetReward() {
    TolvaneEncMgr::Get()->GetTolvanePoint(kPointsPerAdvert, Bind(this, [this](bool) {
                                              CountAdvert();
                                              DelayedCall::Get()->call(this, kEffectPause, [this] {
                                                  SetEffect(Bind(this, [this] { SetText(); }));
                                              });
                                          }));
}

void TolvanePopup::SetEffect(Action onComplete) {
    LevelScreen* lobby = LevelScreen::Current();
    // Outside the lobby `onComplete` is dropped, so the labels keep their old numbers until
    // something else calls SetText.
    if (!lobby) return;
    lobby->LockInput();
    // The flight holds a lock of its own, so this one covers only the pause before it.
    DelayedCall::Get()->call(lobby, kEffectPause, [lobby, popup = Ref(this), onComplete] {
        // Unlocking comes before the popup is checked, since the popup may have been closed during
        // the pause and the lobby would otherwise stay locked.
        lobby->UnlockInput();
        if (!popup) return;
        Corvalis::PropertyCollectAnimMgr::Inst->Collect(popup->adRewardBtn->Position(),
                                                        popup->EffectposDummy->Position(),
                                                        Corvalis::FlightKind::kGold, 1, onComplete);
    });
}
