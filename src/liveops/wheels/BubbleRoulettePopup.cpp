/*
 * Spins a wheel once and lets the level go on with the bubbles won. The timer, the spin button and
 * the quit button all lead to OnSpinButtonPressed, and each way through it ends in Pay, which
 * resumes the level and closes the popup.
 */
#include "liveops/wheels/BubbleRoulettePopup.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/graphics/Image.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/timing/DelayedCall.h"
#include "ingame/results/LevelFlow.h"
#include "liveops/wheels/WheelPie.h"

using namespace Corvalis;

REGISTER_COMPONENT(BubbleRoulettePopup);

namespace {

constexpr float kSecondsBeforeSpin = 1;
constexpr SpinStyle kSpin{.seconds = 2, .margin = 3, .tickSound = Sound::kButton};

}  // namespace

void BubbleRoulettePopup::Describe(Description& d) {
    WheelPopup::Describe(d);
    d.Field("spinBtn", spinBtn);
    d.Handler("OnSpinButtonPressed", this, &BubbleRoulettePopup::OnSpinButtonPressed);
}

void BubbleRoulettePopup::OnStart() {
    WheelPopup::OnStart();
    pies = LayOut<BubbleRoulettePie>(BubbleRouletteInfoMgr::Get()->infos());
    DelayedCall::Get()->call(this, kSecondsBeforeSpin, [this] { OnSpinButtonPressed(); });
}

void BubbleRoulettePopup::OnSpinButtonPressed() {
    // The first call finds false and goes on; the timer firing after an early press finds true and
    // stops here.
    if (std::exchange(hasSpun_, true)) return;
    // An empty wheel still pays a configured amount, so that the level is not left waiting.
    if (pies.empty()) return Pay(UserInfoMgr::SrvInfo().gameConfig.NumExtraBubbles, Object().Position());
    spinBtn->SetActive(false);
    // The index comes from the manager but is used on pies, so the pies must keep the order of
    // infos().
    const int index = BubbleRouletteInfoMgr::Get()->GetRandomIndex();
    SpinTo(index, kSpin, [this, won = pies[index]] {
        won->PlayAniSelected([this, won] { Pay(won->info.count, won->IconImage()->Object().Position()); });
    });
}

void BubbleRoulettePopup::Pay(int count, Vec2 from) {
    LevelFlow::ContinueWith(count, from);
    Close();
}
