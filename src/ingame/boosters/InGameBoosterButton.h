#pragma once

#include "board/Kinds.h"
#include "board/goals/GoalEvents.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/events/EventManager.h"

class Image;
class Label;
struct ZEvent;

namespace Corvalis {

class GameScreen;

/// One button of the booster bar. A press loads its booster, unloads it again, or opens its shop. A booster
/// is paid for when it is shot: by a full gauge if there is one, and else from the player's count.
class InGameBoosterButton final : public Component,
                                  public ContactListener,
                                  public IEventListener<TalliesRestoredEvent> {
public:
    PurchasableBoosterBubbleType boosterBubbleType = PurchasableBoosterBubbleType::HorizontalBomb;

    /// Readies it for an attempt at a level, with an empty gauge.
    void Initialize(GameScreen& screen, bool available);
    void OnButtonPressed();

    void UpdateAmount(int newAmount);
    /// Free until the attempt ends.
    void SetInfinity();
    /// Refuses, with a shake, until the attempt's first shot has been fired: a lesson shows the gauge first.
    void HoldBackUntilFirstShot() { isHeldBack_ = true; }
    /// Makes it deaf and dims it, or the reverse.
    void Disable(bool isLock);
    bool isEnable() const;
    /// Whether the level offers the booster.
    bool IsAvailable() const { return isAvailable; }
    bool IsInfinity() const { return isInfinity; }

    // BoosterGauges.cpp

    /// Gives one free use; `showEffect` announces it.
    void GuageFull(bool showEffect);
    /// Takes the free use away, and moves the gauge to `fillValue` unless that is negative.
    void EffectOff(float fillValue);
    bool IsGaugeFull() const { return activateParticle->IsActive(); }

    void OnContact(const Contact& contact) override;
    void Describe(Description& d) override;
    /// An undo takes back what the undone shot put into the gauge.
    void HandleEvent(TalliesRestoredEvent event) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    bool Is(PurchasableBoosterBubbleType type) const { return boosterBubbleType == type; }
    bool IsArmed() const;
    bool MayBePressed() const;
    bool RefusesForTutorial();
    void Use();
    void OpenShop();
    void OnShoot(ZEvent& event);
    void Charge();
    void ShowStock();

    // BoosterGauges.cpp
    void ListenForGauge();
    void MoveGauge(float to);
    void EmptyGauge();
    void SpendGauge();
    void OnBubbleFell();
    void OnCombo();
    void OnGaugeFilled(std::string_view sound, std::string_view event);
    void OnUndoPossible(bool isPossible);
    void RememberGaugeAtShot();

    Ref<SceneObject> lockedBackgroundImage, BoosterIcon;
    Ref<Image> fillImage;
    /// The marks on its corner: at most one shows.
    Ref<SceneObject> moreImage, amountImage, InfinityImage, freeImage;
    Ref<Label> amountText;
    /// Shown while the gauge is full, and while the booster is loaded.
    Ref<SceneObject> activateParticle, armedMark;

    Ref<GameScreen> gameScreen;
    int amount_ = 0;
    bool isAvailable = false;
    bool isInfinity = false;
    bool isHeldBack_ = false;
    /// The full gauge has been announced.
    bool isSpineAnim = false;
    Tween gaugeTween_;
    /// Where the gauge is going.
    float gaugeTarget_ = 0;
    /// The gauge as it was when the last shot was fired, and the fallen bubbles that it has gained since.
    struct {
        bool wasFull = false;
        float fill = 0;
        int falls = 0;
    } atShot_;
};

}  // namespace Corvalis
