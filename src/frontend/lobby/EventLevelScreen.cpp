#include "frontend/lobby/EventLevelScreen.h"

#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "backend/telemetry/Statistics.h"
#include "engine/data/Description.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/screens/BackKeyManager.h"
#include "frontend/map/LevelAvatar.h"
#include "frontend/map/LevelButton.h"
#include "frontend/map/LevelMap.h"
#include "frontend/map/MapLevels.h"
#include "ingame/results/LevelFlow.h"
#include "ingame/start/StartGamePopup.h"

REGISTER_COMPONENT(EventLevelScreen);

using namespace Corvalis;

namespace {

/// The last one, once all are won.
int StageToPlay() {
    return std::min(MapLevels::Current(), MapLevels::kLastSpecialStage);
}

bool AreAllStagesWon() {
    return MapLevels::Current() > MapLevels::kLastSpecialStage;
}

}  // namespace

void EventLevelScreen::Describe(Description& d) {
    MapScreen::Describe(d);
    d.Field("CurLevelIndicator", CurLevelIndicator);
    d.Field("scrollView", scrollView_);
    d.Field("Content", Content);
    d.Field("avatarPrefab", avatarPrefab);
    d.Field("LevelMap", LevelMap);
    d.Field("nextLevelText", nextLevelText_);
    d.Handler("OnBackButton", this, &EventLevelScreen::OnBackButton);
    d.Handler("OnNextLevelPressed", this, &EventLevelScreen::OnNextLevelPressed);
}

EventLevelScreen* EventLevelScreen::Current() {
    return dynamic_cast<EventLevelScreen*>(currBaseScreen.Get());
}

void EventLevelScreen::OnCreate() {
    AnalyticsMgr::FB_LogEvent("EventLevelScreen", {}, {});
    MapScreen::OnCreate();
    Statistics::CountEntry(Statistics::Screen::SpecialStages);
}

void EventLevelScreen::OnEnable() {
    BackKeyManager::Subscribe(BackKeyAction::ClosePopup, {this, &EventLevelScreen::OnBackButton});
}

void EventLevelScreen::OnDisable() {
    BackKeyManager::Unsubscribe(BackKeyAction::ClosePopup, {this, &EventLevelScreen::OnBackButton});
}

void EventLevelScreen::OnStart() {
    MapScreen::OnStart();
    Init();
}

void EventLevelScreen::Init() {
    LevelMap->SetButtons();
    nextLevelText_->SetTerm("SpecialStage_Play", LevelFlow::ShownNumber(StageToPlay()));
    RunStartSequence(eStartSequence());
}

Routine EventLevelScreen::eStartSequence() {
    // A map without a button for the stage stands the avatar on its last one; a map without any has none.
    const std::vector<LevelButton*> buttons = LevelMap->BtnList();
    LevelButton* found = FindButton(StageToPlay());
    const Ref<LevelButton> target = found || buttons.empty() ? found : buttons.back();
    if (target) {
        scrollView_->CenterOn(target->Object());
        PlaceAvatar(*target);
    }

    const int won = MapLevels::Current() - 1;
    if (UserInfoMgr::UnlockedNextLevel()) co_await Seconds(kPauseSeconds);
    const bool hasBox = IsClearRewardDue(won);
    if (hasBox) {
        co_await ShowClearReward(won);
        co_await Seconds(kPauseSeconds);
    }

    const bool canStand = target && avatar_;
    if (AreAllStagesWon()) {
        if (canStand) avatar_->PlaceAt(*target);
    } else if (IsNextLevelRequested()) {
        if (canStand && avatar_->CanWalkTo(*target)) avatar_->WalkTo(*target);
        co_await Seconds(kPauseSeconds);
        co_await UntilIdle();
        StartLevelPop(StageToPlay());
    }
    ForgetWin();
    UserInfoMgr::SaveAndUploadIfDirty();
    if (hasBox && AreAllStagesWon()) ReturnToLobby();
}

void EventLevelScreen::PlaceAvatar(const LevelButton& target) {
    if (!avatar_) avatar_ = &avatarPrefab.Instantiate<LevelAvatar>(Content);
    avatar_->SetVIPImage(UserInfoMgr::UserInfo().subscribed_vip);
    const LevelButton* start =
        IsNextLevelRequested() ? FindButton(UserInfoMgr::LastSelectedLevel()) : nullptr;
    avatar_->PlaceAt(start ? *start : target);
    if (!avatar_->CanWalkTo(target)) avatar_->PlaceAt(target);
}

LevelButton* EventLevelScreen::FindButton(int level) const {
    const std::vector<LevelButton*> buttons = LevelMap->BtnList();
    const auto found = std::ranges::find(buttons, level, &LevelButton::NumLevel);
    return found == buttons.end() ? nullptr : *found;
}

void EventLevelScreen::StartLevelPop(int lv) {
    if (!LevelFlow::AskForLives()) StartGamePopup::Pop(lv);
}

void EventLevelScreen::OnNextLevelPressed() {
    StartLevelPop(StageToPlay());
}

void EventLevelScreen::OnBackButton() {
    ReturnToLobby();
}
