#pragma once

#include <array>

#include "engine/graphics/Sprite.h"
#include "foundation/screens/Popup.h"
#include "ingame/results/PiggyBank.h"
#include "platform/Completion.h"

class Image;
class Label;

/// Shows what the piggy bank holds, and lets the player empty it once it is full.
class PiggyBankAccounPopup final : public Popup {
public:
    static constexpr int kCapacity = Corvalis::PiggyBank::kCapacity;

    static bool IsFull() { return Corvalis::PiggyBank::IsFull(); }
    /// Takes the piggy bank's offer, and pays its coins through a reward popup, which is open by the time
    /// that `onComplete` hears of success. It fails while an earlier call is waiting for the store.
    static void RecvPiggyBankCoins(Completion onComplete = {});

    void OnRewardButtonPressed();

    void Describe(Description& d) override;

private:
    void OnStart() override;

    Ref<Label> coinText;
    Ref<Label> descText;
    Ref<Image> progressbar;
    Ref<SceneObject> btnClose;
    Ref<SceneObject> btnReward;
    Ref<Image> piggyImage;
    /// Empty, filling and full.
    std::array<Sprite, 3> piggySprite;
};
