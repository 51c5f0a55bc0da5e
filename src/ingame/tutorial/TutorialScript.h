#pragma once

#include <string_view>

#include "board/Kinds.h"
#include "engine/core/Signal.h"
#include "foundation/singletons/MonoSingle.h"

namespace Corvalis {

class GameLogic;
class TutorialBubbleSwap;
struct tutorialInfo;

/// Runs the tutorial of the level that is starting, and decides when the player may shoot. It lasts for one
/// attempt at the level, so nothing that it waits for can reach into the next.
class TutorialScript final : public MonoSingle<TutorialScript> {
public:
    /// `onComplete` may be empty.
    static void Run(GameLogic& logic, Action onComplete);

    bool IsFinished() const { return isFinished_; }

private:
    struct BoosterLesson;

    void Begin();
    void Abort();
    void StartGame();
    void Finish();
    void StartAndFinish();
    void Once(std::string_view event, Action action);

    template <class Demo>
    void Demonstrate(void (TutorialScript::*then)());
    void PointOutGem();
    void TeachSwap();
    void TeachBooster(const BoosterLesson& lesson);

    void ShowPage(const tutorialInfo& page);
    void AfterPage(std::string_view title);
    void OfferWhenCharged(std::string_view event, PurchasableBoosterBubbleType type);
    void PointAtButton(PurchasableBoosterBubbleType type, bool showFinger);
    void AskToLoad(PurchasableBoosterBubbleType type, void (TutorialScript::*then)());

    Ref<GameLogic> logic_;
    Ref<TutorialBubbleSwap> swapLesson_;
    Action onComplete_;
    bool isFinished_ = false;
};

}  // namespace Corvalis
