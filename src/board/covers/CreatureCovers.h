#pragma once

#include <string_view>

#include "board/covers/TurnCovers.h"

namespace Corvalis {

/// A cover on which a creature may sit. After every shot the creature walks to a neighbour and covers that too.
class CreatureCover : public PerTurnCover {
public:
    /// The creature's walk from `bubble`.
    void DoGimmick(Bubble& bubble);
    bool Crush() override;
    /// A record's 1 stands for a cover that its creature has left.
    void SetParameter(int isDeserted) override;
    int Parameter() const override { return !HasCreature(); }
    void Describe(Description& d) override;

protected:
    void OnEnable() override;
    bool HasCreature() const;
    SkeletonAnimation* Creature() const;

    virtual bool CanWalkTo(const Bubble&) const { return true; }
    virtual std::string_view SpreadSound() const = 0;

private:
    void OnTurn(Bubble& host) override;
    void ShowCreature(bool isPresent);
    void Receive(CreatureCover& origin, bool isNew);
    Routine WalkIn(Vec2 from, bool isNew);

    Ref<SkeletonAnimation> creature_;
};

/// A web that a spider may sit on.
class ProtectCover final : public CreatureCover {
public:
    bool isSpyder() const { return HasCreature(); }
    SkeletonAnimation* Spyder() const { return Creature(); }

private:
    bool CanWalkTo(const Bubble& bubble) const override;
    std::string_view SpreadSound() const override;
};

/// A leaf that a beetle may sit on.
class BeetleCover final : public CreatureCover {
public:
    bool isBeetle() const { return HasCreature(); }
    SkeletonAnimation* Beetle() const { return Creature(); }
    /// Peels it; under the beetle the leaf only goes out of sight.
    void RemoveLeaf();

private:
    std::string_view SpreadSound() const override;
};

}  // namespace Corvalis
