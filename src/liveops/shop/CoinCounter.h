#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Label;

/// Shows the player's coins: Pieces/CoinCounter. It counts to each new amount, but holds back those of a
/// reward until the player has collected it.
class CoinCounter final : public Component {
public:
    void OpenShop();

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void CountTo(int coins, float delay);
    void Show(int coins);

    Ref<Label> amount_;
    Ref<SceneObject> icon_;
    Tween counting_;
    int shown_ = 0;
    int target_ = 0;
    bool isHeld_ = false;
};
