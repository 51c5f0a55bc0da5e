// The play logs, and the request for a review.

#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "board/levels/LevelInfo.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/storage/ExtendPrefs.h"
#include "foundation/timing/GameSecTimer.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "play/PlayKeys.h"
#include "play/PlayScreen.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

// Each stage of a level sends its log through SendPlayLog with its own flags, along with the
// level's number and the current shots and score. The rating request is a chain of callbacks:
// accepting the first question asks the second, accepting that opens the store page, and the
// return to the foreground brings the thanks.
constexpr PlayScreen::Question kEnjoying{"HavingFun", "AreYouEnjoy", "LoveIt", "NotReally"};
constexpr PlayScreen::Question kReview{"RateUs", "LeaveReview", "Sure", "NoThanks"};
constexpr PlayScreen::Question kThanks{"Thanks", "ThanksSupport", "Ok"};

void Ask(const PlayScreen::Question& question, Action onAccept) {
    // With no GameLogic instance the question is dropped and onAccept never runs.
    if (GameLogic::Inst) GameLogic::Inst->Screen().Ask(question, std::move(onAccept));
}

void OpenStorePage() {
    // Set in memory here; the listener below writes it out with saveLocal once the application is
    // active again.
    UserInfoMgr::UserInfo().isRateGame = true;
    Device::OpenAddress(Settings::Get("store_page"));
    // It is the timer that tells of the return to the foreground.
    GameSecTimer::Get()->startSecTimer();
    QelEventManager::addOneShotListener(EventId::kApplicationActive, nullptr, [] {
        UserInfoMgr::saveLocal();
        Ask(kThanks, [] {});
    });
}

}  // namespace

void GameLogic::SendPlayLog(bool isGameStart, bool isComplete, bool isFirstPlay) const {
    WebConnector::Get()->SetInGameLog(levelInfo->Number, isGameStart, isComplete, isFirstPlay,
                                      levelInfo->NumBubbles, normalShootCount, GameState.Score);
}

void GameLogic::UpdateLevelStartLog() const {
    const std::string key = PlayKey::StageStart(levelInfo->Number);
    // The key is tested before IncInt counts this start under it. In the other order a first play
    // could not be told from a repeat.
    SendPlayLog(true, false, !Preferences::HasKey(key));
    ExtendPrefs::IncInt(key);
}

void GameLogic::UpdateLevelSuccessLog() const {
    SendPlayLog(false, true, false);
}

void GameLogic::UpdateLevelFailLog() const {
    SendPlayLog(false, false, false);
}

void GameLogic::RateUpSequence() {
    Ask(kEnjoying, [] { Ask(kReview, OpenStorePage); });
}

}  // namespace Corvalis
