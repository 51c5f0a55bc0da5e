#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class ParticleEmitter;
class Tweener;

namespace Corvalis {

/// The piggy bank's button, with the coins in the bank. A full bank calls attention to itself.
class PiggyBankMeter final : public Component {
public:
    /// Takes the coins of a full bank; otherwise explains the bank.
    void OnPiggyBankButtonPressed();

    void Describe(Description& d) override;

private:
    void OnStart() override;
    void Refresh();

    Ref<Label> piggyBankCoins;
    Ref<SceneObject> piggyAD_Label;
    Ref<ParticleEmitter> piggyBankParticle;
    Ref<Image> pig_;
    Ref<Tweener> bounce_;
};

}  // namespace Corvalis
