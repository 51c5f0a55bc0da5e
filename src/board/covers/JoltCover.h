#pragma once

#include "board/covers/BubbleCover.h"

namespace Corvalis {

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
