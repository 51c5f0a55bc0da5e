#pragma once

#include <string_view>
#include <vector>

#include "board/Kinds.h"
#include "board/bubbles/ShotPath.h"
#include "board/grid/Cell.h"
#include "board/levels/TileInfo.h"
#include "engine/core/PackedMemory.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "foundation/sound/OnCollideSoundPlayer.h"

class Graphic;
class Skeleton;

namespace Corvalis {

class BubbleCover;
class Falling;
class FxPool;
class HangBody;

/// The base of every bubble: those that hang in the grid, the launcher's, and the aim line's ghosts.
///
/// Its object is the anchor, which sits at the cell. A child, the hang body, carries the picture and the
/// cover, and is what wobbles and falls.
class Bubble : public Component, public AudibleOnImpact {
public:
    /// How long a bubble that has left the board stays out of its pool, in case a rule still refers to it.
    static constexpr float kReturnDelay = 1;

    /// Bubbles lie side by side in memory, since the board searches read every one of them.
    static void* operator new(size_t size) { return PackedMemory::Allocate(size); }
    static void operator delete(void* memory, size_t size) { PackedMemory::Free(memory, size); }

    /// Both are -1 off the grid.
    int Row = -1;
    int Column = -1;
    CoverType coverType = CoverType::None;
    /// The cover laid over it.
    Ref<BubbleCover> cover;
    /// Set by the board rules while the bubble pops.
    bool IsBeingDestroyed = false;
    /// Set once a falling bubble has bounced off something that celebrates it.
    bool IsHitBooster = false;

    /// From launch until the shot is resolved or abandoned.
    bool shooting = false;
    Vec2 shootDir{0};

    /// The child that holds the picture.
    Ref<SceneObject> spriteTransform;

    Cell GetCell() const { return {Row, Column}; }
    bool IsOnGrid() const { return Row >= 0 && Column >= 0; }
    bool IsFalling() const;
    /// Neither being destroyed nor falling.
    bool IsLive() const { return !IsBeingDestroyed && !IsFalling(); }
    /// The record that makes this bubble again, as it is now.
    virtual TilePtr GetTileInfo() const = 0;

    // Body

    Vec2 Position() const { return Object().Position(); }
    HangBody& Body() const;
    SceneObject& HangObject() const;
    Vec2 HangPosition() const { return HangObject().Position(); }
    /// Puts the anchor and the hang body there, at rest. Moving the object alone takes the hang body along.
    void PlaceAt(Vec2 position);
    /// A sprung bubble wobbles up and down when it is kicked.
    bool IsSpring() const;
    void SetSpring(bool isSprung);
    bool IsColliderEnabled() const;
    void SetColliderEnabled(bool enabled);
    /// Its width in the world.
    float Size() const;

    // Flight

    /// Flies along the aimed path with a trail, and hands itself to the board rules on arrival.
    void Shoot(Vec2 direction, const AimInfo& aim);
    void Shoot(const std::vector<StepInfo>& steps, Action onComplete, bool attach);
    /// Without `attach` it only flies, and `onComplete` is not run.
    void ShootWq(const std::vector<StepInfo>& steps, Action onComplete, bool attach);
    /// Hands a shot that is still under way to the board rules.
    void Stop(Bubble& touched);
    void ForceStop() { shooting = false; }
    void ReverseDirection() { shootDir.x = -shootDir.x; }
    const std::vector<StepInfo>& StepInfos() const { return stepInfos; }
    /// The direction of the last segment of its path.
    Vec2 ShootAttachDir() const { return shootAttachDir; }
    /// Whether any shot is in the air.
    static bool IsShootFlying();

    // Cover

    /// The cover, when it is a T.
    template <class T>
    T* GetCover() const {
        return dynamic_cast<T*>(cover.Get());
    }
    /// Peels the cover with its sound and effect, or, `immediately`, takes it away as if it had never been.
    /// A peeled leaf counts for the goals.
    void RemoveCover(bool immediately);
    /// Loses the cover in silence as the bubble leaves the board. A leaf counts for the goals.
    void DropCover();

    // Leaving the board

    virtual bool CanBeDestroyed(bool isBooster) const;
    /// Whether matching it sets off the boosters beside it.
    virtual bool isCanExplode() const { return true; }
    virtual void Explode();
    /// Places the burst of its kind, if it has one.
    virtual SceneObject* ShowExplosionFx(FxPool&) { return nullptr; }
    /// Starts the animation of its pop, and tells how many seconds that takes.
    virtual float StartPop();
    virtual void Clear() {}
    /// Takes it off the board and out of sight now, and back to its pool after `delay` seconds.
    void ReturnPooledObject(float delay);
    /// Undoes what its last use did to its place, size and look. Its pool calls this as it hands it out.
    virtual void Renew();

    // Look

    virtual void SetAni(std::string_view name, float timeScale);
    /// Jolts it there and back. Tells whether anything moves.
    virtual bool Shake(Vec2 /*direction*/, float /*strength*/) { return false; }
    Skeleton* SkeletalAnim() const;
    void SetAlpha(float alpha);

    void AddSortingOrder(int amount) { SetSortingOrder(GetSortingOrder() + amount); }
    int GetSortingOrder() const;
    /// The cover is drawn one above.
    void SetSortingOrder(int order);
    void SetDefaultSortingOrder();

    void Describe(Description& d) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Plays a clip once, and then another for good.
    void PlayThenLoop(std::string_view once, std::string_view loop);
    /// Plays a clip once if the bubble has it, and tells how long it lasts.
    float PlayOnce(std::string_view clip);
    SceneObject* PlaceEffect(SceneObject* effect) const;
    /// Writes the cover into a record.
    void RecordCover(CoveredTileInfo& tile) const;

    /// The shot has left the board without landing.
    virtual void OnMissed(Wall) { ReturnAfterMiss(); }
    /// How long the trail of a shot stays on after its path has ended.
    virtual float TrailOverrun() const { return 0; }

private:
    void ReturnAfterMiss();
    void Arrive(const StepInfo& arrival);
    void Jostle(Vec2 landing);

    int defualtSortOrder = -1;
    Vec2 shootAttachDir{0};
    std::vector<StepInfo> stepInfos;
    Vec2 originalScale{1};
    Ref<Graphic> bubbleRenderer;
    Ref<Skeleton> skeletalAnim;
    Ref<HangBody> body_;
    Ref<Falling> falling_;
};

}  // namespace Corvalis
