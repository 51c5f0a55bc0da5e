/*
 * Shows the bank on a button and answers its press. Refresh rebuilds the whole display from
 * PiggyBank and keeps no count of its own; it runs at the start, when a popup is destroyed and
 * after a full bank has been collected.
 */
#include "ingame/results/PiggyBankMeter.h"

#include "engine/data/Description.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweener.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/util/NumberText.h"
#include "ingame/results/LevelFlow.h"
#include "ingame/results/PiggyBank.h"
#include "liveops/shop/PiggyBankAccounPopup.h"

namespace Corvalis {

REGISTER_COMPONENT(PiggyBankMeter);

void PiggyBankMeter::Describe(Description& d) {
    d.Field("piggyBankCoins", piggyBankCoins);
    d.Field("piggyAD_Label", piggyAD_Label);
    d.Field("piggyBankParticle", piggyBankParticle);
    d.Field("pig", pig_);
    d.Field("bounce", bounce_);
    d.Handler("OnPiggyBankButtonPressed", this, &PiggyBankMeter::OnPiggyBankButtonPressed);
}

void PiggyBankMeter::OnStart() {
    Refresh();
    // Played here and not in Refresh, which would repeat it after each popup that closes over a
    // full bank.
    if (PiggyBank::IsFull()) SoundPlayer::PlaySoundFx(Sound::kBounceUI);
    // Any popup over this one may have emptied the bank.
    QelEventManager::addEventListener(EventId::kPopupDestroy, this, &PiggyBankMeter::Refresh, this);
}

void PiggyBankMeter::OnPiggyBankButtonPressed() {
    if (!LevelFlow::IsOffered(*this)) return;
    if (PiggyBank::IsFull()) {
        // The callback's bool is ignored, because Refresh reads the bank itself and shows the
        // right state either way.
        PiggyBankAccounPopup::RecvPiggyBankCoins(Bind(this, [this](bool) { Refresh(); }));
    } else {
        BaseScreen::Pop<PiggyBankAccounPopup>();
    }
}

void PiggyBankMeter::Refresh() {
    const bool isFull = PiggyBank::IsFull();
    piggyBankCoins->SetText(WithThousands(PiggyBank::Coins()));
    piggyAD_Label->SetActive(isFull);
    // Fullness is tested first, since a full bank also holds more than 0 coins: 1000 shows the
    // full pig, 20 the filling one and 0 the empty one.
    pig_->sprite = Sprite(isFull                   ? "items/piggy_full"
                          : PiggyBank::Coins() > 0 ? "items/piggy_filling"
                                                   : "items/piggy_empty");
    if (isFull) {
        piggyBankParticle->Play();
        bounce_->PlayForward();
    } else {
        piggyBankParticle->Stop();
        bounce_->Stop();
        // Stopping alone could leave the pig in the middle of a bounce; factor 0 puts it back at
        // the start.
        bounce_->SetFactor(0);
    }
}

}  // namespace Corvalis
