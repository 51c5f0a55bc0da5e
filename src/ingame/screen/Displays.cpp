// What the rules have the screen show.

#include "engine/tween/Tweener.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/util/Qel_Utill.h"
#include "frontend/popups/MessageBoxPopup.h"
#include "frontend/popups/SpineImagePopup.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"
#include "ingame/hud/GameUi.h"
#include "ingame/hud/ScoreText.h"
#include "ingame/screen/GameScreen.h"
#include "liveops/hunts/CollectItemInfoMgr.h"

namespace Corvalis {

namespace {

/// The top bar fades quickly out of the aim's way, and comes back slowly after the shot.
constexpr float kTopBarFadeSeconds = 0.2f;
constexpr float kTopBarReturnSeconds = 1;

}  // namespace

void GameScreen::UpdateScore(int total) {
    GameUi->UpdateScore(total);
}

// The pool must have been initialized, which OnStart does before it sets up the level.
void GameScreen::ShowScoreText(int score, Vec2 position, float seconds) {
    SceneObject& text = *ScoreTextPool->GetObject();
    text.SetPosition(position);
    text.GetComponent<ScoreText>()->Initialize(score, seconds);
}

// One tween serves both directions, so its duration has to be set before it is played: 0.2 seconds
// forward while aiming, 1 second in reverse afterwards.
void GameScreen::FadeTopBar(bool isAiming) {
    Tweener& fade = *topBar->GetComponent<Tweener>();
    fade.duration = isAiming ? kTopBarFadeSeconds : kTopBarReturnSeconds;
    isAiming ? fade.PlayForward() : fade.PlayReverse();
}

void GameScreen::AnnounceGreatShot() {
    SpineImagePopup::Show(SpineImagePopType::GreatShot, {}, true);
}

void GameScreen::AnnounceGameEnd() {
    SpineImagePopup::Show(SpineImagePopType::GameEnd, {}, true);
}

// Undoes the DisableObj call that OnSkipBtn makes on a press, so that a button used in one attempt
// is not still disabled the next time it is shown.
void GameScreen::ShowSkipButton(bool isShown) {
    Qel_Utill::DisableObj(*skipBtn, false);
    skipBtn->SetActive(isShown);
}

bool GameScreen::IsCollectInProgress() const {
    return PropertyCollectAnimMgr::IsCollectInProgress();
}

void GameScreen::CollectBalls(Vec2 from, int amount, Action onComplete) {
    PropertyCollectAnimMgr::Inst->Collect(from, FlightKind::kBall, amount, std::move(onComplete));
}

// Unlike the balls, the diamond is given its target here, read from the event's place in the HUD
// at the moment of the call.
void GameScreen::CollectDiamond(Vec2 from, Action onComplete) {
    PropertyCollectAnimMgr::Inst->Collect(from, GameUi->collectEventRoot->Position(), FlightKind::kDiamond, 1,
                                          std::move(onComplete));
}

void GameScreen::BubbleCloneToScoreEffect(Bubble& bubble, Action onComplete) {
    PropertyCollectAnimMgr::BubbleCloneToScoreEffect(bubble, std::move(onComplete));
}

void GameScreen::BubbleCloneToFalling(Bubble& bubble) {
    PropertyCollectAnimMgr::BubbleCloneToFalling(bubble);
}

// An empty result means that no grade is current, which a caller can tell apart from a grade whose
// count is 0.
std::optional<int> GameScreen::DiamondsForReward() const {
    const CollectRewardInfo* grade = CollectItemInfoMgr::CurrentGrade();
    return grade ? std::optional(grade->count) : std::nullopt;
}

// The question and the action are copied into the callback, so it does not depend on the caller's
// question still existing when the box is set up. An empty decline text turns the box into one
// with a single button.
void GameScreen::Ask(const Question& question, Action onAccept) {
    MessageBoxPopup::PopImage([question, onAccept](MessageBoxPopup* box) {
        box->SetInfo(question.title, question.message, onAccept)
            ->SetBtnText(question.accept, question.decline);
        if (question.decline.empty()) box->SetSingleBtn();
    });
}

}  // namespace Corvalis
