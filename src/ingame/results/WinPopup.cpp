/*
 * Fills the win popup and leads the player onward. SetLevel stores the level that the later steps
 * depend on, sets the gift bar, saves the user's record and schedules the rating request. A press
 * on next runs a fixed chain: lives, reward box, the note for the map, perhaps an interstitial,
 * then NextStep. An opened reward box interrupts the chain, and its closing starts it again from
 * the top, so the steps before the box run twice.
 */
#include "ingame/results/WinPopup.h"

#include <algorithm>

#include "backend/adverts/AdvertisementMgr.h"
#include "backend/companion/TolvaneEncMgr.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/tables/LevelBasicInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/DelayedCall.h"
#include "frontend/lobby/EventLevelScreen.h"
#include "frontend/lobby/LevelScreen.h"
#include "ingame/hud/StarProgressWidget.h"
#include "ingame/results/LevelFlow.h"
#include "ingame/results/ResultKeys.h"
#include "liveops/rewards/RewardPopup.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "play/PlayKeys.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(WinPopup);

namespace {

constexpr std::string_view kStarAction = "star_animation";
constexpr std::string_view kStarIdle = "star_idle";
constexpr float kStarSpeed = 1.3f;
constexpr float kStarInterval = 0.3f;

constexpr int kLastOnePointLevel = 150;
/// The length of the gift bar when no box is left to win.
constexpr int kSpanWithoutBox = 5;

constexpr int kRateLevels[] = {12, 31, 61, 91, 151};
constexpr float kSecondsBeforeRating = 1.2f;

bool HasBox(int level) {
    // A level beyond the table has no row and counts as a level without a box.
    const LevelBasic* row = LevelBasicInfoMgr::GetInfo(level);
    return row && !row->rewardBox.empty();
}

}  // namespace

void WinPopup::Describe(Description& d) {
    EndGamePopup::Describe(d);
    d.Field("starSpine", starSpine);
    d.Field("starParticles", starParticles);
    d.Field("prgsToGift", prgsToGift);
    d.Field("boxSprites", boxSprites);
    d.Field("boxImage", boxImage);
    d.Handler("OnNextButtonPressed", this, &WinPopup::OnNextButtonPressed);
}

void WinPopup::Pop(std::function<void(WinPopup*)> onComplete) {
    Open("Popups/WinPopupWithMrec", std::move(onComplete));
}

void WinPopup::SetLevel(int level) {
    lv = level;
    // True when the level just won is the one right before the player's next, as with level 40 and
    // next_level 41. A replay of an older level gets an empty bar instead.
    if (UserInfoMgr::UserInfo().next_level == lv + 1) {
        SetGiftProgress();
    } else {
        ShowGiftProgress(1, 0);
    }
    // Levels up to and including 150 pass 1, and those from 151 on pass 2.
    TolvaneEncMgr::Get()->GetTolvanePoint(level <= kLastOnePointLevel ? 1 : 2);
    LevelFlow::ShowTitle(*title, level);
    if (UserInfoMgr::isSpecialStage()) ReportSpecialStage();
    UserInfoMgr::SaveAndUploadIfDirty();
    DelayedCall::Get()->call(this, kSecondsBeforeRating, [this] { ShowRatePopup(); });
}

bool WinPopup::IsLastSpecialStage() const {
    // The first stage counts as one of the set, hence the minus 1: 20 stages that began at 1001
    // would end at 1020.
    return lv == UserInfo::kFirstSpecialStage + UserInfo::kSpecialStageCount - 1;
}

void WinPopup::ReportSpecialStage() const {
    AnalyticsMgr::LogEvent(AnalyticsEvent::kEventStageLevelUp, "EventLevel", lv);
    if (IsLastSpecialStage()) AnalyticsMgr::LogEvent(AnalyticsEvent::kEventStage, "Clear", 1);
}

void WinPopup::SetGiftProgress() {
    // Searches down for the nearest earlier level with a box, and ends at 0 if there is none.
    int previous = lv - 1;
    while (previous > 0 && !HasBox(previous)) --previous;
    // The search upward begins at this level, whose own box counts as the next one. It also stops
    // at the first level without a row, so a missing row below means that no box is left.
    int next = lv;
    while (LevelBasicInfoMgr::GetInfo(next) && !HasBox(next)) ++next;
    const LevelBasic* row = LevelBasicInfoMgr::GetInfo(next);
    if (!row) return ShowGiftProgress(kSpanWithoutBox, 0);

    // The row's box name needs to be just a part of the sprite's name, and the first match wins;
    // without a match the image keeps its sprite.
    const auto box = std::ranges::find_if(boxSprites, [row](const Sprite& sprite) {
        return sprite.Name().find(row->rewardBox) != std::string::npos;
    });
    if (box != boxSprites.end()) boxImage->sprite = *box;
    boxImage->Object().SetActive(true);
    // With boxes at 20 and 25, level 22 gives a span of 5 and a value of 2, and level 25 fills the
    // bar with 5 of 5.
    ShowGiftProgress(next - previous, previous == 1 ? lv : lv - previous);
}

void WinPopup::ShowGiftProgress(int span, int value) {
    prgsToGift->Fill(span, span);
    prgsToGift->UpdateProgressBar(value);
    // Without a box at its end the bar leads nowhere.
    prgsToGift->Object().Parent()->SetActive(boxImage->Object().IsActive());
}

void WinPopup::SetStars(int stars) {
    // The smaller of the two counts keeps the index inside starSpine when more stars are passed
    // than there are skeletons.
    for (int i = 0; i < std::min<int>(stars, starSpine.size()); ++i)
        StartRoutine(PopupSpine(starSpine[i], i));
    for (SceneObject* effect : starParticles) effect->SetActive(true);
}

Routine WinPopup::PopupSpine(Ref<Skeleton> anim, int index) {
    // The first star waits one interval too, for the popup to have opened.
    co_await Seconds((index + 1) * kStarInterval);
    // The stars take their turns at 0.3, 0.6 and 0.9 seconds. The idle is queued behind the
    // action, so it takes over when that ends.
    anim->Object().SetActive(true);
    anim->speed = kStarSpeed;
    anim->Play(kStarAction);
    anim->Queue(kStarIdle, true);
    SoundPlayer::PlaySoundFx(Sound::kWinStarPop);
}

void WinPopup::ShowRatePopup() {
    // This runs 1.2 seconds after SetLevel, and the player may have pressed on by then; the
    // request must not appear over what follows.
    if (IsAnswered() || UserInfoMgr::UserInfo().isRateGame || Settings::Get("store_page").empty()) return;
    if (std::ranges::count(kRateLevels, lv) > 0) GameLogic::RateUpSequence();
}

void WinPopup::OnLeave() {
    // A win on level 12 leaves 13 for the map; the last special stage has no successor to leave.
    if (!IsLastSpecialStage()) Preferences::SetInt(ResultKey::kSetNextLevelPop, lv + 1);
}

void WinPopup::OnNextButtonPressed() {
    // The last special stage leads to the map and not to another level, so it needs no lives. When
    // AskForLives stops the press, isClicked is still unset and the button can be pressed again.
    if (IsAnswered() || (!IsLastSpecialStage() && LevelFlow::AskForLives())) return;
    isClicked = true;
    if (OpenRewardBox()) return;
    OnLeave();
    if (!IsInterstitialDue()) return NextStep();
    // NextStep follows whatever the advert reports, so a failed one does not hold the player here.
    AdvertisementMgr::Get()->ShowInterstitialAd(Bind(this, [this](bool) { NextStep(); }));
}

bool WinPopup::OpenRewardBox() {
    if (!LevelScreen::isHaveLevelReward(lv)) return false;
    // Hidden and not closed, because the callbacks below still need this popup to carry on
    // afterwards.
    Object().SetActive(false);
    RewardPopup::Pop(Bind(this, [this](RewardPopup* reward) {
        // The closing of the reward repeats the press, and isHaveLevelReward must by then say no,
        // or the box would open again.
        Preferences::DeleteKey(PlayKey::kLevelClearReward);
        reward->SetInfo(LevelBasicInfoMgr::GetInfo(lv)->rewardBox, false);
        LevelFlow::OpenTopCanvas();
        reward->OnClose.Add(this, [this] {
            LevelFlow::CloseTopCanvas();
            // Cleared so that the repeated press is not turned away as already answered.
            isClicked = false;
            OnNextButtonPressed();
        });
    }));
    return true;
}

void WinPopup::NextStep() {
    Qel::Log("WinPop NextStep()");
    if (IsLastSpecialStage()) return LevelFlow::LeaveForMap(*this);
    // Special stages have their own map, so their next level starts through EventLevelScreen.
    if (lv >= UserInfo::kFirstSpecialStage) {
        EventLevelScreen::StartLevelPop(lv + 1);
    } else {
        LevelScreen::StartLevelPop(lv + 1);
    }
    Close();
}

}  // namespace Corvalis
