#pragma once

#include "engine/scene/Component.h"

class AnimatedButton;
class Label;

namespace Corvalis {

/// The prize wheel and the free coins, offered under the popups that end a level.
class ResultOffers final : public Component {
public:
    void OnRoulettePressed();
    void OnFreeCoinPressed();

    void Describe(Description& d) override;

private:
    void OnCreate() override;

    Ref<AnimatedButton> roulleteRoot;
    Ref<SceneObject> roulleteLock;
    Ref<Label> wheelCaption_;
};

}  // namespace Corvalis
