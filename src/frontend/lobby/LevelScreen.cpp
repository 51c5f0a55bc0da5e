/*
 * Runs the lobby screen: it binds the scene's fields and handlers, listens for the events that
 * change its buttons, and opens the popups behind them. OnCreate subscribes and sets the buttons
 * that depend on the build or the settings. OnStart then hooks into the map and calls Init, which
 * shows the player's record and launches the start sequence. Init runs again when the progress is
 * replaced, so whatever it calls must bear repeating. What is shown comes from the player's
 * record, the kit settings and the server's events, while FirstEnter limits some work to the first
 * lobby.
 */
#include "frontend/lobby/LevelScreen.h"

#include "backend/companion/TolvaneEncMgr.h"
#include "backend/kit/KitSettings.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "backend/telemetry/Statistics.h"
#include "board/levels/FileUtils.h"
#include "engine/core/Global.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweeners.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/SceneNames.h"
#include "foundation/timing/GameSecTimer.h"
#include "foundation/util/NumberText.h"
#include "frontend/lobby/SpecialStageOpenPopup.h"
#include "frontend/map/LevelScrollCtrl.h"
#include "frontend/map/MapLevels.h"
#include "frontend/popups/AlertPopup.h"
#include "frontend/popups/NoticePopup.h"
#include "frontend/widgets/EventButton.h"
#include "frontend/widgets/RedDotMgr.h"
#include "frontend/widgets/TimerText.h"
#include "ingame/results/PiggyBank.h"
#include "ingame/start/StartGamePopup.h"
#include "liveops/companion/TolvaneButton.h"
#include "liveops/daily/AttendancePopup.h"
#include "liveops/hunts/CollectItemEventPopup.h"
#include "liveops/hunts/CollectItemInfoMgr.h"
#include "liveops/hunts/TreasureHuntPopup.h"
#include "liveops/pass/PremiumPassMgr.h"
#include "liveops/shop/BuyCoinsPopup.h"
#include "liveops/shop/BuyStartPackagePopup.h"
#include "liveops/shop/PiggyBankAccounPopup.h"
#include "liveops/shop/PurchaseManager.h"
#include "liveops/shop/VIPPopup.h"
#include "liveops/wheels/RoulettePopup.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "play/PlayKeys.h"

REGISTER_COMPONENT(LevelScreen);

using namespace Corvalis;

namespace {

constexpr int kFrameRate = 60;
// Stands in for the wheel's unlock level in SetEventBtn when the server lists no roulette event.
constexpr int kUnscheduledWheelLevel = 10;
constexpr int kTestLevel = 0;
constexpr std::string_view kVideoChannel = "video_channel";

// OnDestroy sets FirstEnter to false for good, so a reset has to raise it again for the
// first-visit work to be repeated.
const ResetHook reset{[] { LevelScreen::FirstEnter = true; }};

// The limit itself is enough to unlock: with a level of 10, a player whose next_level is 9 finds
// the button locked, and one at 10 finds it open.
void LockBelow(EventButton& button, int level) {
    button.Lock(UserInfoMgr::UserInfo().next_level < level, level);
}

}  // namespace

void LevelScreen::Describe(Description& d) {
    MapScreen::Describe(d);
    d.Field("StartPackageButton", StartPackageButton);
    d.Field("TolvaneButton", TolvaneButton);
    d.Field("AttendanceBtn", AttendanceBtn);
    d.Field("DailyRouletteBtn", DailyRouletteBtn);
    d.Field("RewardedAdBtn", RewardedAdBtn);
    d.Field("StarterPackageBtn", StarterPackageBtn);
    d.Field("PiggyBankEventBtn", PiggyBankEventBtn);
    d.Field("collectItemButton", collectItemButton_);
    d.Field("treasureButton", treasureButton_);
    d.Field("videoButton", videoButton_);
    d.Field("TestButton", TestButton);
    d.Field("piggyBankBtn", piggyBankBtn);
    d.Field("piggyBankBtnTween", piggyBankBtnTween);
    d.Field("piggyBankCoins", piggyBankCoins);
    d.Field("NextLevelText", NextLevelText);
    d.Handler("OnAttendantButtonPressed", this, &LevelScreen::OnAttendantButtonPressed);
    d.Handler("OnStartPackageButtonPressed", this, &LevelScreen::OnStartPackageButtonPressed);
    d.Handler("OnRouletteButtonPressed", this, &LevelScreen::OnRouletteButtonPressed);
    d.Handler("OnPiggyBankButtonPressed", this, &LevelScreen::OnPiggyBankButtonPressed);
    d.Handler("OnVIPButtonPressed", this, &LevelScreen::OnVIPButtonPressed);
    d.Handler("OnCollectItemButtonPressed", this, &LevelScreen::OnCollectItemButtonPressed);
    d.Handler("OnShopButtonPressed", this, &LevelScreen::OnShopButtonPressed);
    d.Handler("OnSpecialStageButtonPressed", this, &LevelScreen::OnSpecialStageButtonPressed);
    d.Handler("OnNextLevelPressed", this, &LevelScreen::OnNextLevelPressed);
    d.Handler("OnTreasureHuntPressed", this, &LevelScreen::OnTreasureHuntPressed);
    d.Handler("OnTestButtonPressed", this, &LevelScreen::OnTestButtonPressed);
    d.Handler("OnYoutubeBtnPressed", this, &LevelScreen::OnYoutubeBtnPressed);
}

// The cast gives null both when the current screen is of another class and when there is no
// current screen, so callers must test the result.
LevelScreen* LevelScreen::Current() {
    return dynamic_cast<LevelScreen*>(currBaseScreen.Get());
}

// FirstEnter is still true throughout OnCreate, OnStart and Init of the first lobby, because only
// OnDestroy clears it.
void LevelScreen::OnCreate() {
    MapScreen::OnCreate();
    QelEventManager::addEventListener(EventId::kCheckTolvaneState, this, &LevelScreen::SetTolvaneBtn);
    QelEventManager::addEventListener(EventId::kLanguageChanged, this, &LevelScreen::SetTolvaneBtn);
    // The piggy bank's coins are grouped as the new language writes them.
    QelEventManager::addEventListener(EventId::kLanguageChanged, this, &LevelScreen::ShowPiggyBank);
    QelEventManager::addEventListener(EventId::kUpdatePiggyBank, this, &LevelScreen::ShowPiggyBank);
    // Closing a popup may have changed what is due, for example by collecting a reward, so the
    // badges and timers are brought up to date each time.
    QelEventManager::addEventListener(EventId::kPopupDestroy, this, &LevelScreen::RefreshBadges);
    QelEventManager::addEventListener(EventId::kSecTimerUnScaled, this, &LevelScreen::HideRunOutKey);
    TestButton->SetActive(EditedBuildOption::IsDeveloper());
    // OnYoutubeBtnPressed opens the setting without testing it, and relies on the button being
    // hidden here while the setting is empty.
    videoButton_->SetActive(!Settings::Get(kVideoChannel).empty());
    // Attendance has no level limit, so its button is unlocked once here and SetEventBtn leaves it
    // alone.
    AttendanceBtn->Lock(false, 0);
    if (FirstEnter) PrepareFirstVisit();
    Statistics::CountEntry(Statistics::Screen::Lobby);
}

void LevelScreen::PrepareFirstVisit() {
    Qel::SetLog(EditedBuildOption::IsDeveloper());
    if (WebConnector::UseDevSrv()) NoticePopup::Show("Dev srv !!");
    Application::SetTargetFrameRate(kFrameRate);
    GameSecTimer::Get()->startSecTimer();
}

void LevelScreen::OnStart() {
    MapScreen::OnStart();
    PurchaseManager::Get();
    if (!UserInfoMgr::isRecvLogin) Qel::LogError("is Not logined");
    // LevelButton::SetLevel switches off both treasure marks, so buttons that are filled anew need
    // their marks put back.
    LevelScrollCtrl::Inst->pageFilled.Add(this, [this] { MarkTreasure(); });
    Init();
}

// Safe to repeat during a visit as far as the start sequence goes: RunStartSequence stops the run
// under way before it starts the next.
void LevelScreen::Init() {
    // The current level passes the last one when all are won: with 300 levels, a player at 301
    // sees the coming-soon text instead of the start text.
    const bool isEveryLevelWon = MapLevels::Current() > LevelScrollCtrl::LastLevel();
    NextLevelText->SetTerm(isEveryLevelWon ? "Lobby_ComingSoon" : "StageStartBtn", MapLevels::Current());
    ShowPiggyBank();
    PremiumPassMgr::Get()->CheckSeasonEnd();
    RunStartSequence(eStartSequence());
    // The game was ended in the middle of a level, which breaks a run of wins.
    if (FirstEnter && Preferences::GetInt(PlayKey::kInGameStart) == 1)
        UserInfoMgr::UserInfo().joltEventLevel = 0;
    SetEventBtn();
    // Follows the reset of the run of wins and SetEventBtn, so that one save can take in what they
    // changed.
    if (UserInfoMgr::IsDirty()) UserInfoMgr::save();
    SetTolvaneBtn();
    RefreshBadges();
}

void LevelScreen::OnProgressReplaced() {
    // Init does not refill the map's buttons, which still show the former progress, so the map is
    // updated separately.
    Init();
    LevelScrollCtrl::Inst->UpdateContents();
}

// Sets each lock from the current record and limits, in both directions, so it can be called again
// whenever either changes.
void LevelScreen::SetEventBtn() {
    const SrvInfo& server = UserInfoMgr::SrvInfo();
    const auto wheel = server.GetEventInfo(EVENT_TYPE::ET_LOBBY_ROULETTE);
    LockBelow(*DailyRouletteBtn, wheel ? wheel->level : kUnscheduledWheelLevel);
    LockBelow(*RewardedAdBtn, KitSettings().RewardedADLvLimit);
    LockBelow(*PiggyBankEventBtn, KitSettings().PiggyBankLvLimit);
    LockBelow(*StarterPackageBtn, KitSettings().BuyStartPackageLvLimit);
    // Two separate things govern the start package: a purchase hides StartPackageButton, while the
    // player's level locks StarterPackageBtn.
    StartPackageButton->SetActive(!UserInfoMgr::UserInfo().purchased_start_package);

    const auto collecting = server.GetEventInfo(EVENT_TYPE::ET_COLLECT_ITEM);
    collectItemButton_->Object().SetActive(collecting.has_value());
    // The level exists only while the event does. Without an event the button is hidden and its
    // lock is left as it was.
    if (collecting) LockBelow(*collectItemButton_, collecting->level);
    CollectItemInfoMgr::CheckEventRun();
}

// Also runs on a change of language, so InitButton is called repeatedly. It is called only after
// the button's object has been activated, and not at all while the feature is off.
void LevelScreen::SetTolvaneBtn() {
    TolvaneButton->Object().SetActive(TolvaneEncMgr::isUseTolvane());
    if (TolvaneEncMgr::isUseTolvane()) TolvaneButton->InitButton();
}

void LevelScreen::ShowPiggyBank() {
    piggyBankCoins->SetText(WithThousands(UserInfoMgr::UserInfo().PiggyBankCoin));
    if (PiggyBank::IsFull()) return piggyBankBtnTween->PlayForward();
    // The tween may stop at any size, so the scale is put back to 1 once the bank is no longer
    // full.
    piggyBankBtnTween->SetEnabled(false);
    piggyBankBtn->SetLocalScale(1);
}

// Goes through all timers below this screen's object, so a TimerText added to the scene there
// needs no registration.
void LevelScreen::RefreshBadges() {
    RedDotMgr::Get()->UpdateAllActive();
    for (TimerText* timer : Object().GetComponentsInChildren<TimerText>()) timer->init();
}

bool LevelScreen::IsRewardedAdbtn() const {
    return RewardedAdBtn->IsLock();
}

void LevelScreen::OffStartPackageButton() {
    StartPackageButton->SetActive(false);
}

void LevelScreen::CheckVIPSubscribed(bool checkTime) {
    // Must come before the badge is set, as the next line reads the subscription from the record
    // and would still show a membership that has just ended.
    if (checkTime) PurchaseManager::EndExpiredVip();
    LevelScrollCtrl::Inst->SetVIPImage(UserInfoMgr::UserInfo().subscribed_vip);
}

bool LevelScreen::isHaveLevelReward(int nextLevel) {
    return nextLevel > 1 && IsClearRewardDue(nextLevel);
}

// The existence of the level's file decides, not the map's last level: level 301 opens its popup
// if "JsnLevels/301" exists. Being static, it also serves screens other than the lobby.
void LevelScreen::StartLevelPop(int lv) {
    if (FileUtils::FileExists(fmt::format("JsnLevels/{}", lv))) return StartGamePopup::Pop(lv);
    AlertPopup::Show(Localization::Translate("Level_Stage_End"), [] {
        // The screen is looked up when the alert calls back. A player in the game is taken to the
        // lobby; one on any other screen stays there.
        if (currBaseScreen->Name() == SceneName::kGame) ReturnToLobby();
    });
}

void LevelScreen::OnAttendantButtonPressed() {
    Pop<AttendancePopup>(&AttendancePopup::Init);
}

void LevelScreen::OnStartPackageButtonPressed() {
    // The lock sits on StarterPackageBtn, which SetEventBtn updates. StartPackageButton is a plain
    // scene object and knows only shown and hidden.
    if (!StarterPackageBtn->IsLock()) Pop<BuyStartPackagePopup>();
}

void LevelScreen::OnRouletteButtonPressed() {
    if (!DailyRouletteBtn->IsLock()) Pop<RoulettePopup>();
}

void LevelScreen::OnPiggyBankButtonPressed() {
    if (!PiggyBankEventBtn->IsLock()) Pop<PiggyBankAccounPopup>();
}

void LevelScreen::OnVIPButtonPressed() {
    Pop<VIPPopup>();
}

void LevelScreen::OnCollectItemButtonPressed() {
    Pop<CollectItemEventPopup>();
}

void LevelScreen::OnShopButtonPressed() {
    Pop<BuyCoinsPopup>();
}

void LevelScreen::OnSpecialStageButtonPressed() {
    Pop<SpecialStageOpenPopup>();
}

void LevelScreen::OnNextLevelPressed() {
    // Uses the first level not yet won, even if the player last played an earlier one. With every
    // level won, this number has no level file and the alert appears.
    StartLevelPop(MapLevels::Current());
}

void LevelScreen::OnTreasureHuntPressed() {
    TreasureHuntPopup::Pop([](TreasureHuntPopup* popup) { popup->SetData(MapLevels::Current(), false); });
}

void LevelScreen::OnTestButtonPressed() {
    // Goes straight to the start popup, so the file test in StartLevelPop is not applied to this
    // level.
    StartGamePopup::Pop(kTestLevel);
}

void LevelScreen::OnYoutubeBtnPressed() {
    Device::OpenAddress(Settings::Get(kVideoChannel));
}
