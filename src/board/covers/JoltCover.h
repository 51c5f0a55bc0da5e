#pragma once

#include "board/covers/BubbleCover.h"

namespace Corvalis {

/// A starting booster, which acts after the scroll once the turn model has queued its bubble for that: a hit
/// that the model queues takes it off the board (`GameLogic::PlayQueued`), and any other does nothing to it.
class JoltCover : public BubbleCover {
public:
    /// It has begun to act, and acts no more.
    bool isActivated = false;

private:
    void OnEnable() override;
};

/// The spark.
class RainbowJoltCover final : public JoltCover {};

class FlashJoltCover final : public JoltCover {};

}  // namespace Corvalis
