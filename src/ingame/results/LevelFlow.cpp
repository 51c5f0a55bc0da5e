/*
 * Holds the steps that several level popups share: titles and goals, the way to the map, lives,
 * flying shots, and rewarded adverts. The functions keep no state of their own and work on the
 * current screen, the managers and the stored preferences. Those that take an Action finish later
 * or at once, depending on adverts, flights and login, so what must follow belongs in that Action.
 */
#include "ingame/results/LevelFlow.h"

#include "backend/adverts/AdvertRewardHold.h"
#include "backend/adverts/AdvertisementMgr.h"
#include "backend/companion/TolvaneEncMgr.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/Statistics.h"
#include "board/KindIcons.h"
#include "board/goals/LevelGoal.h"
#include "board/levels/LevelInfo.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/screens/Popup.h"
#include "foundation/screens/ScreenTransition.h"
#include "foundation/timing/DelayedCall.h"
#include "frontend/lives/BuyLivesPopup.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"
#include "ingame/screen/GameScreen.h"
#include "platform/Preferences.h"
#include "play/PlayKeys.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis::LevelFlow {

namespace {

constexpr float kCompanionToastSeconds = 1;

const char* GoalTerm(const LevelGoal* goal) {
    if (dynamic_cast<const ClearAllBubbleGoal*>(goal)) return "Goal_PopAllBubbles";
    if (dynamic_cast<const CollectCollectablesGoal*>(goal)) return "Goal_CollectGem";
    // Other goals, and a null one, share this general sentence, since a dynamic_cast of null gives
    // null.
    return "ObjectTargetBubbles_Quorble";
}

}  // namespace

int ShownNumber(int level) {
    // The first special stage is shown as 1 and the one after it as 2. Levels below that bound
    // keep their number.
    return level >= UserInfo::kFirstSpecialStage ? level - UserInfo::kFirstSpecialStage + 1 : level;
}

void ShowTitle(Label& title, int level) {
    title.SetText(fmt::format("{} {}", Localization::Translate("Level"), ShownNumber(level)));
}

void ShowGoal(Label& text, Image& picture, const LevelInfo& info) {
    // Without goals, the text and the picture keep what they had.
    if (info.Goals.empty()) return;
    const LevelGoal* goal = info.Goals.back().get();
    text.SetTerm(GoalTerm(goal));
    if (goal) picture.sprite = GoalIcon(*goal);
}

void LeaveForMap(Component& owner) {
    auto& transition = owner.Object().GetOrAddComponent<ScreenTransition>();
    // The scene must be chosen before the transition is performed.
    transition.Scene = UserInfoMgr::isSpecialStage() ? SceneName::kSpecialStages : SceneName::kLobby;
    transition.PerformTransition();
}

bool AskForLives() {
    // Outside the special stages a lack of lives doesn't hold the player back here.
    if (!UserInfoMgr::isSpecialStage() || UserInfoMgr::UserInfo().num_lives > 0) return false;
    BaseScreen::Pop<BuyLivesPopup>();
    return true;
}

void OpenTopCanvas() {
    if (GameScreen* screen = GameScreen::Current()) screen->OpenTopCanvas();
}

void CloseTopCanvas() {
    if (GameScreen* screen = GameScreen::Current()) screen->CloseTopCanvas();
}

void FlyShots(int shots, Vec2 from, Action onArrival) {
    // The count is on the heap so that copies of the callback share it. It starts from the shots
    // left at takeoff: with 2 left and 3 flying, the label goes through 3, 4 and 5.
    const auto countOne = [shown = std::make_shared<int>(PlayerBubbles::Inst->NumBubblesLeft())] {
        PlayerBubbles::Inst->SetBubbleNumText(++*shown);
    };
    PropertyCollectAnimMgr::Inst->Collect(from, FlightKind::kBall, shots, std::move(onArrival), countOne);
}

void ContinueWith(int shots, Vec2 from) {
    // The shots are handed to ContinueGame only on arrival; until then just the label counts up.
    if (GameLogic::Inst) FlyShots(shots, from, [shots] { GameLogic::Inst->ContinueGame(shots); });
}

bool IsOffered(const Component& control) {
    const Popup* popup = control.Object().GetComponentInParent<Popup>();
    // A control outside any popup is always offered.
    return !popup || (!popup->IsClosing() && !AdvertRewardHold::IsOn(popup->Object()));
}

void WatchAdvert(Popup& offer, ADD_COUNT_TYPE placement, Action onReward) {
    // A press while another advert is busy is dropped, and onReward doesn't run for it.
    if (AdvertisementMgr::Get()->IsBusy()) return;
    AdvertisementMgr::Get()->ShowRewardAdFor(offer.Object(),
                                             Bind(&offer, [placement, onReward](bool isRewarded) {
                                                 if (!isRewarded) return;
                                                 Statistics::CountRewardedAdvert(placement);
                                                 onReward();
                                                 TolvaneEncMgr::Get()->GetTolvanePoint(1);
                                             }));
}

void AwardCompanionPoint(Lifetime owner, Action next) {
    // Without a login, next runs before this function returns, with no lock and no delay.
    if (!TolvaneEncMgr::Get()->isLogin()) return next();
    TolvaneEncMgr::Get()->GetTolvanePoint(1);
    // The screen is kept for the callback, so the lock is lifted from the same screen that
    // received it, even if another has become current.
    BaseScreen* screen = BaseScreen::currBaseScreen;
    screen->LockInput();
    DelayedCall::Get()->call(screen, kCompanionToastSeconds, [screen, owner, next] {
        screen->UnlockInput();
        // Input is unlocked before this check, so it comes back even when the owner is gone and
        // next is skipped.
        if (owner.IsAlive()) next();
    });
}

void GrantAdvertJolts() {
    // This is a flag and not a tally: two grants before the next start still leave 1.
    Preferences::SetInt(PlayKey::kStartingBoostersAd, 1);
}

}  // namespace Corvalis::LevelFlow
