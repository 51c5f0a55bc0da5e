#pragma once

#include "engine/scene/Component.h"

namespace Corvalis {

class GameLogic;
class PlayerBubbles;
class Shooter;

/// Decides whether a new press is meant for the launcher, or may aim.
class InputDetector final : public Component {
public:
    void Describe(Description& d) override;

private:
    void OnUpdate() override;
    bool IsOnLauncher(Vec2 screenPoint) const;

    Ref<GameLogic> gameLogic;
    Ref<PlayerBubbles> playerBubbles;
    Ref<Shooter> shooter;
};

}  // namespace Corvalis
