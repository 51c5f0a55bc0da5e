/*
 * Presents one level with its stars, goal and welcome-back bubbles, and takes the player on to
 * play or back out. LoadLevelData has to run before a press, since it sets numLevel, which the
 * play handler stores as the last selected level. GameLogic::Inst decides the way out: without it,
 * play is a screen transition; with it, the running game is restarted. The advert path ends in the
 * ordinary play handler, and the handlers do nothing while the popup is leaving.
 */
#include "ingame/start/StartGamePopup.h"

#include "backend/adverts/AdvertisementMgr.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/Statistics.h"
#include "board/levels/FileUtils.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/ScreenTransition.h"
#include "foundation/screens/Transition.h"
#include "foundation/timing/DelayedCall.h"
#include "ingame/results/LevelFlow.h"
#include "ingame/results/ResultKeys.h"
#include "ingame/tutorial/TutorialUnmaskMgr.h"
#include "platform/Preferences.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(StartGamePopup);

namespace {

constexpr float kGuardSeconds = 0.4f;
constexpr float kHighlightDelay = 0.2f;

// Both numbers must still be 1 or below: a next level of 2 already ends the highlighting.
bool IsNewPlayer() {
    return UserInfoMgr::NextLevel() <= 1 && UserInfoMgr::NextPlayLevel() <= 1;
}

}  // namespace

void StartGamePopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("levelText", levelText);
    d.Field("stars", stars_);
    d.Field("playButton", playButton);
    d.Field("goalText", goalText);
    d.Field("goalImage", goalImage_);
    d.Field("WelcomeBackCount", WelcomeBackCount);
    d.Handler("OnPlayButtonPressed", this, &StartGamePopup::OnPlayButtonPressed);
    d.Handler("OnPlayWithJoltButtonPressed", this, &StartGamePopup::OnPlayWithJoltButtonPressed);
    d.Handler("OnClickClose", this, &StartGamePopup::OnClickClose);
}

void StartGamePopup::Pop(int level) {
    BaseScreen::Pop<StartGamePopup>([level](StartGamePopup* popup) { popup->LoadLevelData(level); });
}

void StartGamePopup::OnCreate() {
    // The back key is routed through OnClickClose, so that on the game screen it also leads to the
    // map.
    UseBackKey = false;
    SubscribeBackKeyHandler({this, &StartGamePopup::OnClickClose});
    Popup::OnCreate();
}

void StartGamePopup::LoadLevelData(int levelNum) {
    const UserInfo& user = UserInfoMgr::UserInfo();
    numLevel = levelNum;
    LevelFlow::ShowTitle(*levelText, levelNum);
    // With two stars earned, the objects at 0 and 1 are shown and the one at 2 is hidden.
    for (int i = 0; i < std::ssize(stars_); ++i) stars_[i]->SetActive(i < user.GetLevelStar(levelNum));
    WelcomeBackCount->SetText(fmt::format("+{}", user.welcomeback_bubble));
    // At zero the label's parent is hidden, and the "+0" just written goes with it.
    WelcomeBackCount->Object().Parent()->SetActive(user.welcomeback_bubble > 0);
    GuardAgainstEarlyTaps();
    if (const auto info = FileUtils::LoadJsonLevel(levelNum))
        LevelFlow::ShowGoal(*goalText, *goalImage_, *info);
}

void StartGamePopup::GuardAgainstEarlyTaps() {
    BaseScreen* screen = ParentScreen;
    screen->LockInput();
    // The screen's call, so that the lock is given back even when the popup has gone by then.
    DelayedCall::Get()->call(screen, kGuardSeconds, [screen, popup = Ref(this)] {
        screen->UnlockInput();
        // The popup may have begun to leave during the wait, and the overlay would then point at a
        // button that is going away.
        if (popup && !popup->IsLeaving() && IsNewPlayer()) popup->HighlightPlayButton();
    });
}

void StartGamePopup::HighlightPlayButton() {
    TutorialUnmaskMgr::SetTarget(*playButton, true, Vec2{0}, kHighlightDelay);
    TutorialUnmaskMgr::SetRect(true);
    const auto hide = [] { TutorialUnmaskMgr::Show(false); };
    TutorialUnmaskMgr::AllowDismissal();
    // The overlay must go on either way out: on the map, the play handler raises this event and
    // does not call Close itself.
    QelEventManager::addOneShotListener(EventId::kGamePlatButtonPressed, this, hide);
    OnClose.Add(this, hide);
}

bool StartGamePopup::IsLeaving() const {
    return IsClosing() || Transition::IsCovering();
}

void StartGamePopup::OnPlayButtonPressed() {
    // A second tap during the closing or the transition must not start the level again.
    if (IsLeaving()) return;
    UserInfoMgr::SaveAndUploadIfDirty();
    UserInfoMgr::SetLastSelectedLevel(numLevel);
    if (!GameLogic::Inst) {
        GetComponent<ScreenTransition>()->PerformTransition();
        // When AskForLives returns true nothing more happens here, and the popup stays open for
        // another try.
        QelEventManager::dispatchEvent(EventId::kGamePlatButtonPressed);
    } else if (!LevelFlow::AskForLives()) {
        LevelFlow::CloseTopCanvas();
        Close();
        GameLogic::Inst->RestartGame(START_TYPE::ST_NEXT);
    }
}

void StartGamePopup::OnPlayWithJoltButtonPressed() {
    if (IsLeaving()) return;
    BaseScreen* screen = ParentScreen;
    screen->LockInput();
    // The game screen's lock is a mere count, which leaves the popup's buttons and the back key working.
    AdvertisementMgr::Get()->ShowRewardAdFor(Object(),
                                             Bind(screen, [screen, popup = Ref(this)](bool isRewarded) {
                                                 // The lock is given back whether or not the advert
                                                 // paid out; the reward also needs the popup to be
                                                 // still there.
                                                 screen->UnlockInput();
                                                 if (isRewarded && popup) popup->GetReward();
                                             }));
}

void StartGamePopup::GetReward() {
    Statistics::CountRewardedAdvert(ADD_COUNT_TYPE::JoltADStart);
    LevelFlow::GrantAdvertJolts();
    // Play waits for this callback and then passes the same checks as a direct tap, lives
    // included.
    LevelFlow::AwardCompanionPoint(this, [this] { OnPlayButtonPressed(); });
}

void StartGamePopup::OnClickClose() {
    if (IsLeaving()) return;
    Close();
    // On the map, closing is all there is to do.
    if (!GameLogic::Inst) return;
    // The win asked the map for this popup, and the player has just said no to it.
    Preferences::DeleteKey(ResultKey::kSetNextLevelPop);
    LevelFlow::LeaveForMap(*this);
}

}  // namespace Corvalis
