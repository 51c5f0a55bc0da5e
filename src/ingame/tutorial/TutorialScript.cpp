/*
 * Chooses and runs the lesson of a level, then reports through onComplete_. Run creates the script
 * under the game's object, and Begin picks by level number: an aiming demonstration, the swap
 * lesson, a booster lesson, a picture page or nothing. Each step hands over to the next through a
 * popup's closing or a one-shot event. BeginPlay and the completion are separate steps, as some
 * lessons go on while the level is already in play.
 */
#include "ingame/tutorial/TutorialScript.h"

#include <set>

#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/levels/LevelInfo.h"
#include "engine/core/Global.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/timing/CheckExcute.h"
#include "frontend/popups/MessageBoxPopup.h"
#include "ingame/boosters/InGameBoosterButton.h"
#include "ingame/boosters/InGameBoostersWidget.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"
#include "ingame/tutorial/AimingDemos.h"
#include "ingame/tutorial/TutorialBubbleSwap.h"
#include "ingame/tutorial/TutorialHint.h"
#include "ingame/tutorial/TutorialPopInfo.h"
#include "ingame/tutorial/TutorialPopup.h"
#include "ingame/tutorial/TutorialUnmaskMgr.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

using Booster = PurchasableBoosterBubbleType;

/// A level that introduces a button of the booster bar.
struct TutorialScript::BoosterLesson {
    enum class Gift { None, OneUse, Unlimited };

    int level;
    Booster booster;
    const char* term;
    // OneUse charges the button once, before play begins; Unlimited does so too, and calls
    // SetInfinity once the words are closed.
    Gift gift;
};

namespace {

constexpr int kAimingLevel = 1;
constexpr int kBouncingLevel = 2;
constexpr int kSwappingLevel = 3;

// The pages that have a script of their own, by title.
constexpr std::string_view kRocketGaugePage = "Fire ball";
constexpr std::string_view kBombGaugePage = "Nuke bomb";
constexpr std::string_view kLightningPage = "Horizontal bomb";

constexpr Vec2 kGemHoleScale{3};
constexpr Vec2 kButtonHoleScale{1.5f};
constexpr float kButtonHighlightDelay = 0.5f;
constexpr float kButtonFingerDegrees = 25;
/// A gem less than this far above the middle of the canvas would be hidden by a box there.
constexpr float kGemClearance = 420;

/// The picture pages shown since the game screen opened: a retry of the level goes straight on to play.
struct PagesSeen {
    Ref<GameLogic> screen;
    std::set<std::string> titles;

    /// False the first time for this screen.
    bool SeeAgain(GameLogic& logic, const std::string& title) {
        // Another game screen means a fresh start, so its titles are forgotten. A retry on the
        // same screen keeps them.
        if (screen.Get() != &logic) {
            screen = &logic;
            titles.clear();
        }
        // The insertion succeeds for a new title, which gives false here; the same title a second
        // time gives true.
        return !titles.insert(title).second;
    }
};
Global<PagesSeen> pagesSeen;

// The booster bar must exist and hold this button, since neither pointer is checked.
InGameBoosterButton& ButtonOf(Booster type) {
    return *InGameBoostersWidget::Inst->GetBtn(type);
}

// Scans from the last row and column backwards, so of two gems in the same row the one with the
// higher column wins. Gives null when there is none.
ColorBubble* LowestGem(const Level& level) {
    for (int row = level.Rows - 1; row >= 0; --row) {
        for (int column = level.Columns - 1; column >= 0; --column) {
            auto* bubble = dynamic_cast<ColorBubble*>(level.GetTile(row, column));
            if (bubble && bubble->collectable) return bubble;
        }
    }
    return nullptr;
}

}  // namespace

void TutorialScript::Run(GameLogic& logic, Action onComplete) {
    // One script at a time: an earlier one is taken down with its overlay before the new one is
    // made.
    if (Inst) Inst->Abort();
    auto& script = SceneObject::Create("TutorialScript", &logic.Object()).AddComponent<TutorialScript>();
    script.logic_ = &logic;
    script.onComplete_ = std::move(onComplete);
    // A restart drops the script without calling onComplete_.
    script.Once(EventId::kRestartGame, [&script] { script.Abort(); });
    // Begin comes last because it may finish at once, and needs the logic and the action in place
    // by then.
    script.Begin();
}

void TutorialScript::Begin() {
    using enum BoosterLesson::Gift;
    static constexpr BoosterLesson kLessons[] = {
        {4, Booster::Bomb, "TutorialDescBomb", None},
        {11, Booster::FireBall, "TutorialDescRocket", OneUse},
        {14, Booster::NukeBomb, "TutorialDescRainbow_unlock", Unlimited},
        {19, Booster::HorizontalBomb, "TutorialDescLightning_unlock", Unlimited},
    };
    const int level = logic_->levelInfo->Number;
    if (level == kAimingLevel) return Demonstrate<TutorialSwipePopup>(&TutorialScript::StartAndFinish);
    if (level == kBouncingLevel) return Demonstrate<TutorialReflectPopup>(&TutorialScript::PointOutGem);
    if (level == kSwappingLevel) return TeachSwap();
    for (const BoosterLesson& lesson : kLessons) {
        // Level 14, for example, passes over the first two rows and teaches NukeBomb, the third.
        if (lesson.level != level) continue;
        // A level whose file leaves the button off its bar has nothing to show.
        return ButtonOf(lesson.booster).IsAvailable() ? TeachBooster(lesson) : StartAndFinish();
    }
    // The other levels may have a picture page for their number; without one, play starts straight
    // away.
    const tutorialInfo* page = TutorialPopInfo::GetInfo(level);
    page ? ShowPage(*page) : StartAndFinish();
}

void TutorialScript::Abort() {
    TutorialUnmaskMgr::Show(false);
    // The swap lesson was opened on the screen and not under this object, so it has to be
    // destroyed on its own.
    if (swapLesson_) swapLesson_->Object().Destroy();
    Object().Destroy();
}

void TutorialScript::StartGame() {
    logic_->BeginPlay();
}

void TutorialScript::Finish() {
    // The flag is set on the first call, so onComplete_ runs once at most.
    if (!std::exchange(isFinished_, true) && onComplete_) onComplete_();
}

void TutorialScript::StartAndFinish() {
    StartGame();
    Finish();
}

void TutorialScript::Once(std::string_view event, Action action) {
    QelEventManager::addOneShotListener(event, this, std::move(action));
}

// The scripted levels

template <class Demo>
void TutorialScript::Demonstrate(void (TutorialScript::*then)()) {
    // Only the demonstration's own popups count: after a restart the goals popup closes about now.
    const auto onOpened = [this, then](Demo* demo) {
        const auto onClosed = [this, then, demo = Ref(demo)](ZEvent& event) {
            const Popup* closed = event.Object<Popup>();
            // Either the hint box or the demonstration itself moves the script on, whichever
            // closes first.
            if (closed != demo.Get() && !dynamic_cast<const MessageBoxPopup*>(closed)) return;
            // The listener goes before the next step runs, so that the second of the two closings
            // does not run that step again.
            QelEventManager::removeEventListener(event);
            (this->*then)();
        };
        QelEventManager::addEventListener(EventId::kPopupDestroy, this, onClosed);
    };
    BaseScreen::Pop<Demo>(Bind(this, onOpened), 0);
}

void TutorialScript::PointOutGem() {
    const ColorBubble* gem = LowestGem(*logic_->level);
    if (!gem) {
        Qel::LogError("There is no Collectable bubble");
        return StartAndFinish();
    }
    const Vec2 position = gem->Object().Position();
    // A gem at a height of 300 is under the clearance of 420, so the words go to the bottom; at
    // 500 they stay in the middle.
    const bool isLow = BaseScreen::scrRoot()->ToLocal(position).y < kGemClearance;
    TutorialUnmaskMgr::SetTarget(position, false, kGemHoleScale, 0);
    ShowTutorialHint(this, "TutorialDescGem", isLow ? HintPlace::Bottom : HintPlace::Middle, [this] {
        TutorialUnmaskMgr::Show(false);
        StartAndFinish();
    });
}

void TutorialScript::TeachSwap() {
    // With no second bubble there is nothing to swap, and the lesson would wait for an event that
    // a swap has to bring.
    if (!PlayerBubbles::Inst->SecondaryBubble()) return StartAndFinish();
    swapLesson_ = BaseScreen::currBaseScreen->Open<TutorialBubbleSwap>("Popups/TutorialBubbleSwap");
    swapLesson_->Begin();
    QelEventManager::addEventListener(EventId::kPopupDestroy, this, [this](ZEvent& event) {
        // The hint box below may raise the same event when it closes; the sender tells the two
        // apart.
        if (!event.Object<TutorialBubbleSwap>()) return;
        QelEventManager::removeEventListener(event);
        // The completion comes before play here, the reverse of StartAndFinish.
        Finish();
        StartGame();
    });
    ShowTutorialHint(this, "TutorialDesc3Stage", HintPlace::Middle);
}

void TutorialScript::TeachBooster(const BoosterLesson& lesson) {
    using enum BoosterLesson::Gift;
    // The charge is given before play begins, so that the button is ready when the overlay points
    // at it.
    if (lesson.gift != None) ButtonOf(lesson.booster).GuageFull(false);
    // The level is in play while the words are still up; closing them completes the script.
    StartGame();
    PointAtButton(lesson.booster, false);
    ShowTutorialHint(this, lesson.term, HintPlace::Bottom, [this, lesson] {
        TutorialUnmaskMgr::Show(false);
        if (lesson.gift == Unlimited) ButtonOf(lesson.booster).SetInfinity();
        Finish();
    });
}

void TutorialScript::PointAtButton(Booster type, bool showFinger) {
    TutorialUnmaskMgr::SetTarget(ButtonOf(type).Object(), showFinger, kButtonHoleScale,
                                 kButtonHighlightDelay);
    TutorialUnmaskMgr::SetFingerRot(kButtonFingerDegrees);
}

// The picture pages

void TutorialScript::ShowPage(const tutorialInfo& page) {
    // A retry skips the picture but not what follows it, so the boosters are charged again.
    if (pagesSeen->SeeAgain(*logic_, page.title)) return AfterPage(page.title);
    Qel::Log("tuto start : " + page.title);
    BaseScreen::Pop<TutorialPopup>(Bind(this, [this, page](TutorialPopup* popup) {
        // The page and its title are copied, because the popup closes long after this call.
        // AfterPage takes a view, which the captured title keeps valid.
        popup->Initialize(page, Bind(this, [this, title = page.title] { AfterPage(title); }));
    }));
}

// Goes on by title. A page without a script of its own, or whose button is not on the bar, simply
// starts the level.
void TutorialScript::AfterPage(std::string_view title) {
    if (title == kRocketGaugePage && ButtonOf(Booster::FireBall).IsAvailable()) {
        StartGame();
        OfferWhenCharged(EventId::kOnActivateFireBall, Booster::FireBall);
    } else if (title == kBombGaugePage && ButtonOf(Booster::Bomb).IsAvailable()) {
        StartGame();
        // The free bomb is charged at once, and the bar holds it back until the first shot has been seen
        // through.
        ButtonOf(Booster::Bomb).GuageFull(false);
        ButtonOf(Booster::Bomb).HoldBackUntilFirstShot();
        // The first completed scroll raises the event that the offer below waits for; later
        // scrolls do not, as the listener is used up.
        Once(EventId::kScrollComplete, [] { QelEventManager::dispatchEvent(EventId::kOnActivateNukeBomb); });
        OfferWhenCharged(EventId::kOnActivateNukeBomb, Booster::Bomb);
    } else if (title == kLightningPage && ButtonOf(Booster::HorizontalBomb).IsAvailable()) {
        if (ButtonOf(Booster::FireBall).IsAvailable()) ButtonOf(Booster::FireBall).GuageFull(false);
        ButtonOf(Booster::HorizontalBomb).GuageFull(false);
        // Unlike the two gauge pages, this one holds play back until a booster has been made
        // ready.
        AskToLoad(Booster::HorizontalBomb, &TutorialScript::StartAndFinish);
    } else {
        StartAndFinish();
    }
}

void TutorialScript::OfferWhenCharged(std::string_view event, Booster type) {
    // Quiet means that no collected item is in flight, the turn is over and no popup is open.
    const auto isQuiet = [this] {
        return !PropertyCollectAnimMgr::IsCollectInProgress() && logic_->IsTurnOver() &&
               !BaseScreen::isHasOpenedPopup();
    };
    const auto offer = [this, type] {
        // The level may have been decided, or the last bubble spent, between the event and this
        // moment; pointing at the button would then be of no use.
        if (logic_->IsDecided() || PlayerBubbles::Inst->NumBubblesLeft() <= 0) return;
        AskToLoad(type, &TutorialScript::Finish);
        // This follows AskToLoad, which sets up the overlay that it applies to.
        TutorialUnmaskMgr::AllowDismissal();
    };
    // The event does not make the offer itself: it hands over the offer together with the
    // condition for it.
    Once(event, [=, this] { CheckExcute::Subscribe(this, isQuiet, offer); });
}

void TutorialScript::AskToLoad(Booster type, void (TutorialScript::*then)()) {
    PointAtButton(type, true);
    // The type decides where the finger points, but the event is not checked against it: the first
    // kOnReadyBoost moves the script on.
    Once(EventId::kOnReadyBoost, [this, then] {
        TutorialUnmaskMgr::Show(false);
        (this->*then)();
    });
}

}  // namespace Corvalis
