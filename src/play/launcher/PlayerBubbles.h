#pragma once

#include <memory>
#include <optional>

#include "board/Kinds.h"
#include "board/bubbles/ShotPath.h"
#include "foundation/singletons/MonoSingle.h"

class Label;
class Tweener;

namespace Corvalis {

class AimLine;
class BubbleFactory;
class ColorBubble;
class GameLogic;
class PurchasableBoosterBubble;
class Shooter;
struct LevelInfo;

/// The launcher: the bubble that the next shot fires, the one after it, and the count of shots left.
class PlayerBubbles final : public MonoSingle<PlayerBubbles> {
public:
    /// The ring that holds the bubbles, an interface element. A press on it swaps them.
    Ref<SceneObject> SwapBubblesIcon;
    /// A bought booster is loaded, in the air, or having its effect.
    bool IsSpecialBubbleActive = false;
    /// As they were before the last shot.
    int LastScore = 0;
    int LastCollectItemCount = 0;

    void Initialize(std::shared_ptr<LevelInfo> info);
    /// Shows the first two bubbles, with a burst.
    void Reveal();
    /// Empties the launcher and stops whatever it was doing.
    void Reset();
    void OnGameContinued(int shots);
    /// The verdict is in: no more bubbles change colour.
    void OnGameEnded() { recoloring_.Stop(); }
    /// Moves the launcher to its anchor for the window's shape.
    void CheckIpadPosDummy();
    /// Puts the bubbles back in their slots, when those have moved.
    void FollowSlots();

    /// Counting the primary bubble.
    int NumBubblesLeft() const { return numBubblesLeft_; }
    bool HasBubblesLeftToShoot() const;
    ColorBubble* PrimaryBubble() const;
    ColorBubble* SecondaryBubble() const;
    /// The primary bubble, or the booster that is loaded in its place.
    Bubble* CurrentBubble() const;
    /// A swap or an advance is running.
    bool isProcessing() const { return swappingBubbles.IsRunning() || spawningNextBubbles.IsRunning(); }
    Vec2 PrimaryPosInUI() const { return PrimaryPosDummyInUI->Position(); }
    Vec2 primaryBubblePos() const { return PrimaryPosInUI(); }
    Vec2 secondaryBubblePos() const { return SecondaryPosDummyInUI->Position(); }
    SceneObject& CenterPivot() const { return *centerPivot; }
    Vec2 centerPos() const { return CenterPivot().Position(); }
    float radius() const { return glm::distance(primaryBubblePos(), centerPos()); }

    bool CanShoot() const;
    /// Fires the current bubble along the path, if it can.
    void ShootBubble(Vec2 shootDir, const AimInfo& aim);
    Bubble* LastShotBubble() const;
    /// The colour that it was fired with; nothing for a booster.
    std::optional<ColorBubbleType> LastShotColor() const { return lastShotColor_; }
    Vec2 LastShotDir() const { return lastShotDir_; }
    /// Loads the colour of the last shot again, ahead of the others.
    void TakeBackShotColor();
    /// Raises "OnSetShootBubble" for the current bubble.
    void AnnounceLoadedBubble() const;

    /// Whether one of its bubbles lies at that point of the world.
    bool HasBubbleAt(Vec2 point) const;
    /// A press at that point of the world, on its bubbles or its ring: swaps them, or unloads a booster.
    /// The bubble behind a booster only ever asks for a swap, which the booster refuses.
    void ProcessInput(Vec2 point);
    void SwapBubbles();
    /// Adds shots, or with a negative number takes some away.
    void AddBubble(int count);
    /// The shots left, as the rules have counted them.
    void SetShotsLeft(int count);
    void SetBubbleNumText(int count);
    /// Takes the primary bubble out of the launcher.
    void primaryBubbleNull();
    /// Recolours the bubbles whose colour has left the board.
    void CheckAvailableColors_();

    // LoadedBoosters.cpp

    bool CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType type);
    void CancelPurchasableBoosterBubble();
    void ClearPurchasableBoosterBubble(PurchasableBoosterBubble* booster);
    /// A booster has been spent: the primary bubble comes back.
    void OnSpecialBubbleShot();
    PurchasableBoosterBubble* LoadedBooster() const;

    // Finale.cpp: after a win, the shots that are left go up as fireworks

    void PlayEndOfGameSequence();
    bool IsPlayingEndGameSequence() const { return isPlayingEndGameSequence; }
    void SetEndGameSkipFlag(bool skip) { isSkip = skip; }

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void Load(Bubble& bubble);
    void SetCount(int count);
    ColorBubble& CreateNextBubble(Vec2 position, float scale, bool& isFromScript);
    void SpawnInitialBubbles();
    void CreatePrimaryBubble();
    void CreateSecondaryBubble();
    /// Makes or removes bubbles until those in the slots agree with the count.
    void Restock();
    void Discard(Ref<ColorBubble>& slot);
    void ShowLauncher(bool isShown);
    const char* WhyNoSwap() const;
    void RememberForUndo();

    Routine CheckResetCombo();
    Routine SpawnNextBubbles(float delay, float spawnTime);
    Routine CreateNextSecondaryBubble(float spawnTime);
    Routine Swap();
    Routine RecolorWhenLoaded();
    Routine RestockAfterPause();
    /// Carries a bubble anticlockwise round the ring to a slot.
    Routine Slide(Ref<Bubble> bubble, Ref<SceneObject> slot, float seconds);

    Routine PlayEndGameSequence();
    Routine OpenWithFirecrackers();
    Routine FireRemainingBubbles();
    void FireAsFirework(float degrees);
    Routine PlayFirecracker(int count);

    Ref<GameLogic> gameLogic;
    Ref<BubbleFactory> bubbleFactory;
    Ref<Shooter> shooter;
    Ref<AimLine> aimLine;
    Ref<SceneObject> centerPivot, PrimaryPosDummyInUI, SecondaryPosDummyInUI;
    /// Where the launcher stands in a tall window, and in a wide one.
    Ref<SceneObject> DummyPosRoot, iPadDummyPos;
    Ref<Label> numBubblesText;
    Ref<Tweener> swapArrows;
    /// Brings on the bat that joins in the fireworks.
    Ref<Tweener> batTweenRoot;

    std::shared_ptr<LevelInfo> currentLevelInfo;
    int numBubblesLeft_ = 0;
    Ref<ColorBubble> primaryBubble, secondaryBubble;
    Ref<Bubble> currentBubble;
    RoutineHandle swappingBubbles, spawningNextBubbles, resetcombo, recoloring_;

    Ref<Bubble> lastShotBubble_;
    std::optional<ColorBubbleType> lastShotColor_;
    /// Whether the level's script dealt the bubble in each slot, and the one last shot.
    bool primaryFromScript_ = false, secondaryFromScript_ = false, lastShotFromScript_ = false;
    Vec2 lastShotDir_{0};

    bool isPlayingEndGameSequence = false;
    bool isSkip = false;
};

}  // namespace Corvalis
