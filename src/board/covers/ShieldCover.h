#pragma once

#include "board/covers/BubbleCover.h"

namespace Corvalis {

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

}  // namespace Corvalis
