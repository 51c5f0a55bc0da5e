#pragma once

#include "board/covers/BubbleCover.h"

namespace Corvalis {

/// Takes one hit, and leaves a web behind.
class LockChainCover final : public BubbleCover {
public:
    /// Lays the web.
    static void DoGimmick(Bubble& bubble);
    bool Crush() override;

private:
    bool ShowsBurst() const override { return false; }
};

}  // namespace Corvalis
