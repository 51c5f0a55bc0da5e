/*
 * Draws the mission rows from the player's record and, when progress is pending, plays it out.
 * SetMissionInfo shows the record as it stands, then starts Settle, which unfolds the panel, fills
 * the bars and, after a wait, calls ProgressFinish. That earns the boxes, moves the pending
 * progress into the record, saves, and schedules a redraw and the folding. The redraw goes through
 * SetMissionInfo again, so the pending progress must be gone by then, or the cycle would start
 * anew.
 */
#include "liveops/missions/MissionWidget.h"

#include "backend/records/UserInfoMgr.h"
#include "board/KindIcons.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/DelayedCall.h"
#include "foundation/ui/AnimatedButton.h"
#include "foundation/util/NumberText.h"
#include "liveops/missions/MissionMgr.h"
#include "liveops/rewards/OwedBoxes.h"

REGISTER_COMPONENT(MissionWidget);

namespace {

/// The heights of the parts that slide.
struct Pose {
    float second, third, button;
};

// In both poses the button sits 80 below the third row: 0 - 80 = -80 here, -440 - 80 = -520
// unfolded.
constexpr Pose kFolded{0, 0, -80};
constexpr Pose kUnfolded{-218, -440, -520};

constexpr float kSlideSeconds = 0.3f;
constexpr float kFillSeconds = 1;
// Must stay longer than kFillSeconds, so that the bars are full before the boxes open; 0.1 seconds
// are left between the two.
constexpr float kSecondsBeforeBoxes = 1.1f;
// Shorter than the wait before folding, so the restarted missions are seen for half a second
// before the panel closes.
constexpr float kSecondsBeforeRefresh = 0.5f;
constexpr float kSecondsBeforeFolding = 1;

}  // namespace

void MissionWidget::Row::Describe(Description& d) {
    d.Field("missionImg", missionImg);
    d.Field("missionText", missionText);
    d.Field("collectCount", collectCount);
    d.Field("progressbar", progressbar);
}

void MissionWidget::Describe(Description& d) {
    d.Field("rows", rows_);
    d.Field("secondMission", secondMission);
    d.Field("thirdMission", thirdMission);
    d.Field("OpenBtn", OpenBtn);
    d.Field("arrow", arrow_);
    d.Field("OpenSprite", OpenSprite);
    d.Field("CloseSprite", CloseSprite);
    d.Field("lockImage", lockImage);
    d.Field("limitLevelTxt", limitLevelTxt);
    d.Handler("OnClickOpenMissions", this, &MissionWidget::OnClickOpenMissions);
}

void MissionWidget::OnCreate() {
    QelEventManager::addEventListener(EventId::kLanguageChanged, this, &MissionWidget::SetMissionInfo);
}

void MissionWidget::OnStart() {
    SetMissionInfo();
}

// The range check turns away names that are in the enum but outside Blue to Yellow; ShowMission
// hides the picture when it gets the empty sprite.
Sprite MissionWidget::GetMissionSprte(std::string_view colorName) {
    using Corvalis::ColorBubbleType;
    const auto color = EnumFromName<ColorBubbleType>(colorName);
    const bool isSingle = color && *color >= ColorBubbleType::Blue && *color <= ColorBubbleType::Yellow;
    return isSingle ? Corvalis::KindIcon(*color) : Sprite();
}

// Also runs on a language change. While Settle runs it does nothing, since it would put the bars
// back to the old record and start a second Settle; the redraw after ProgressFinish brings the new
// texts.
void MissionWidget::SetMissionInfo() {
    if (IsSettling()) return;
    MissionMgr::Get()->InitMission();
    for (const auto& [key, progress] : UserInfoMgr::UserInfo().mission_infos) ShowMission(key, progress, 0);
    if (MissionMgr::Get()->CheckMissionChange()) settling_ = StartRoutine(Settle());
}

// Keys of no known kind are skipped. Only the colour row has its picture and text set here, as its
// colour changes from mission to mission.
void MissionWidget::ShowMission(const std::string& key, int progress, float fillSeconds) {
    const auto index = MissionMgr::RowOf(key);
    if (!index) return;
    const Row& row = rows_[*index];
    if (*index == MissionMgr::kColorRow) {
        const std::string_view color = MissionMgr::ColorOf(key);
        row.missionImg->sprite = GetMissionSprte(color);
        row.missionImg->SetEnabled(static_cast<bool>(row.missionImg->sprite));
        row.missionText->SetTerm("mission pop bubbles", Localization::Translate(color));
    }
    const int goal = MissionMgr::kKinds[*index].goal;
    // Progress may pass the goal: 18 stars with 5 pending make 23, shown as 20/20 with a full bar.
    const int shown = std::min(progress, goal);
    row.collectCount->SetText(WithThousands(shown) + "/" + WithThousands(goal));
    const Tween filling = Tweens::Fill(*row.progressbar, static_cast<float>(shown) / goal, fillSeconds);
    // A plain redraw has its bar in place before this call returns, with nothing left to animate.
    if (fillSeconds == 0) filling.Complete();
}

// Opens without a slide, then draws the record plus the pending progress. The record itself is
// unchanged until ProgressFinish.
Routine MissionWidget::Settle() {
    OpenMission(0);
    for (const auto& [key, progress] : UserInfoMgr::UserInfo().mission_infos)
        ShowMission(key, progress + MissionMgr::Get()->GetChangeCount(key), kFillSeconds);
    co_await Seconds(kSecondsBeforeBoxes);
    ProgressFinish();
}

void MissionWidget::ProgressFinish() {
    // Boxes are earned only now, as the progress is settled: leaving the lobby earlier must not earn them
    // twice. They are owed in the step that starts their missions again, and saves.
    MissionMgr& missions = *MissionMgr::Get();
    for (const auto& [key, progress] : UserInfoMgr::UserInfo().mission_infos) {
        if (!missions.IsCompleted(key)) continue;
        const std::string_view box = MissionMgr::kKinds[*MissionMgr::RowOf(key)].box;
        missions.AddReward(std::string(box));
        OwedBoxes::Add(box);
    }
    missions.OpenRewardPopup();
    // Has to follow the loop: IsCompleted judges by the pending progress, which this call moves
    // away, and completed missions start again here.
    missions.SetMissionCount();
    UserInfoMgr::saveLocal();
    DelayedCall::Get()->call(this, kSecondsBeforeRefresh, [this] { SetMissionInfo(); });
    DelayedCall::Get()->call(this, kSecondsBeforeFolding, [this] { CloseMissions(); });
}

void MissionWidget::OpenMission(float duration) {
    SoundPlayer::PlaySoundFx(Sound::kMissionOpneSFX);
    Slide(true, duration);
}

void MissionWidget::CloseMissions() {
    SoundPlayer::PlaySoundFx(Sound::kMissionCloseSFX);
    Slide(false, kSlideSeconds);
}

// Slide sets the flag as it begins, so a press during a slide turns the panel back.
void MissionWidget::OnClickOpenMissions() {
    IsOpenMissions ? CloseMissions() : OpenMission(kSlideSeconds);
}

void MissionWidget::Slide(bool isOpen, float duration) {
    IsOpenMissions = isOpen;
    arrow_->sprite = isOpen ? CloseSprite : OpenSprite;
    const auto slide = [duration](SceneObject& part, float height) {
        // Ends a slide that is still under way, so that two tweens do not pull the same part to
        // different heights.
        Tweens::Kill(part);
        Tweens::MoveLocalY(part, height, duration).WithEase(Ease::OutBounce);
    };
    const Pose& pose = isOpen ? kUnfolded : kFolded;
    slide(*secondMission, pose.second);
    slide(*thirdMission, pose.third);
    slide(OpenBtn->Object(), pose.button);
}

// The level matters only when locking; the text is left alone otherwise, as it has no use without
// the lock.
void MissionWidget::Lock(bool isLocked, int level) {
    OpenBtn->SetEnabled(!isLocked);
    lockImage->SetActive(isLocked);
    if (isLocked) limitLevelTxt->SetTerm("Lobby_LockedUntil", level);
}
