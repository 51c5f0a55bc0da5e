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
    /// The popup that they are under is neither going nor waiting for an advert's answer. A button clicks a
    /// moment after its press, so a press that follows another at once may come when it is.
    bool IsOffered() const;

    Ref<AnimatedButton> roulleteRoot;
    Ref<SceneObject> roulleteLock;
    Ref<Label> wheelCaption_;
};

}  // namespace Corvalis
