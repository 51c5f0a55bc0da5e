#pragma once

#include <vector>

#include "board/covers/BubbleCover.h"

// The covers that do nothing by themselves between shots.

namespace Corvalis {

/// The web: takes one hit in place of its bubble.
class ChainCover final : public BubbleCover {
    bool ShowsBurst() const override { return false; }
};

/// The leaf: hides its bubble until a shot lands or a match pops beside it.
class BlindCover final : public BubbleCover {};

/// A shot beside it matches its bubble only in a group that is large enough without it.
class SlimeCover final : public BubbleCover {};

/// The bat: carries its bubble to a free cell when it would fall.
class WingCover final : public BubbleCover {};

/// Holds its island up.
class RopeCover final : public BubbleCover {};

/// Takes one hit, and leaves a web behind.
class LockChainCover final : public BubbleCover {
public:
    /// Lays the web.
    static void DoGimmick(Bubble& bubble);
    bool Crush() override;

private:
    bool ShowsBurst() const override { return false; }
};

/// Keeps its bubble out of matches until two touches have broken it.
class ShieldCover final : public BubbleCover {
public:
    static constexpr int kTouches = 2;

    /// The touches that it can still take.
    int Level = kTouches;

    void OnTouch() override;
    int State() const override { return Level; }
    void RestoreState(int level) override;

private:
    void OnEnable() override;
};

/// Opens while the player aims beside it; its bubble matches only then.
class HelmatCover final : public BubbleCover {
public:
    bool isOpen = false;
    bool isAim = false;

    /// Every helmet on the board.
    static const std::vector<Ref<HelmatCover>>& AllHellmet();
    void UpdateState(bool open);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A starting booster, which acts after the scroll once its bubble has been destroyed.
class JoltCover : public BubbleCover {
public:
    bool isActivated = false;

private:
    void OnEnable() override;
};

/// The spark.
class RainbowJoltCover final : public JoltCover {};

class FlashJoltCover final : public JoltCover {};

}  // namespace Corvalis
