#pragma once

#include <vector>

#include "board/covers/BubbleCover.h"

namespace Corvalis {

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

}  // namespace Corvalis
