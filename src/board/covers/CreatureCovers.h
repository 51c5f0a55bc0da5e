#pragma once

#include <string_view>

#include "board/covers/PerTurnCover.h"
#include "board/grid/Cell.h"

namespace Corvalis {

/// A cover on which a creature may sit. After every shot the creature walks to a neighbour and covers that
/// too, where the turn model sent it.
class CreatureCover : public PerTurnCover {
public:
    /// The creature's walk from `bubble`, as the turn model drew it; it stays where the model sent it
    /// nowhere.
    void DoGimmick(Bubble& bubble);
    bool Crush() override;
    int State() const override { return HasCreature(); }
    void RestoreState(int hasCreature) override { ShowCreature(hasCreature); }
    void Describe(Description& d) override;

protected:
    void OnEnable() override;
    bool HasCreature() const;
    Skeleton* Creature() const;

    virtual bool CanWalkTo(const Bubble&) const { return true; }
    virtual std::string_view SpreadSound() const = 0;

private:
    void OnCreate() override;
    void OnTurn(Bubble& host) override;
    void ShowCreature(bool isPresent);
    /// Walks where the turn model sent it; false when the model sent it nowhere that the board allows.
    bool MoveAsDrawn(Bubble& bubble, const BubbleList& neighbours);
    void SendCreatureTo(CreatureCover& destination, bool isNew);
    Routine WalkIn(Vec2 from, bool isNew);

    Ref<Skeleton> creature_;
    Vec2 seat_{0};
};

/// A web that a spider may sit on.
class ProtectCover final : public CreatureCover {
public:
    bool isSpyder() const { return HasCreature(); }
    Skeleton* Spyder() const { return Creature(); }

private:
    bool CanWalkTo(const Bubble& bubble) const override;
    std::string_view SpreadSound() const override;
};

/// A leaf that a beetle may sit on.
class BeetleCover final : public CreatureCover {
public:
    bool isBeetle() const { return HasCreature(); }
    Skeleton* Beetle() const { return Creature(); }
    /// Peels it; under the beetle the leaf only goes out of sight.
    void RemoveLeaf();

private:
    std::string_view SpreadSound() const override;
};

}  // namespace Corvalis
