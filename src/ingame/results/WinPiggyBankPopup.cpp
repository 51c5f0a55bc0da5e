/*
 * Plays a win's stars as coins flying into the pig. SetData starts two routines side by side:
 * eCoinCount raises the number and the bar, while EffectPrgs lights the stars, sends the coins and
 * at the end calls Close. They share currentCoin, which ShowCoins writes and EffectPrgs reads to
 * learn whether the bank is full and the coins must spill out again. Close stops both routines and
 * destroys the popup after its closing animation, and OnDestroy then sends the event.
 */
#include "ingame/results/WinPiggyBankPopup.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/DelayedCall.h"
#include "foundation/util/NumberText.h"
#include "ingame/results/PiggyBank.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(WinPiggyBankPopup);

namespace {

constexpr float kPause = 0.5f;
/// Between two stars, and between two coins.
constexpr float kBeat = 0.2f;
constexpr float kSpillSeconds = 0.3f;
constexpr float kCloseSeconds = 0.5f;

constexpr int kCountSteps = 10;
constexpr float kCountInterval = 0.1f;

constexpr int kPreviewStars = 3;
constexpr int kPreviewCoins = 500;

}  // namespace

void WinPiggyBankPopup::Describe(Description& d) {
    d.Field("coinText", coinText);
    d.Field("starImages", starImages);
    d.Field("starParticles", starParticles);
    d.Field("coins", coins);
    d.Field("disabledStarSprite", disabledStarSprite);
    d.Field("coinMvTarget", coinMvTarget);
    d.Field("pigScaleTween", pigScaleTween);
    d.Field("pigPosTween", pigPosTween);
    d.Field("bar", bar_);
    d.Handler("Close", this, &WinPiggyBankPopup::Close);
}

void WinPiggyBankPopup::Pop(std::function<void(WinPiggyBankPopup*)> onComplete) {
    BaseScreen* screen = BaseScreen::currBaseScreen;
    // Without a current screen nothing opens, and onComplete is not called.
    if (!screen) return;
    // The panel is made before the popup starts loading and handed over once it is there, so that
    // Close can fade and destroy it.
    const Ref<Image> panel = screen->CreateBackPanel("WinPiggyBankPopup");
    screen->OpenAsync<WinPiggyBankPopup>("Popups/WinPiggyBankPopup", [=](WinPiggyBankPopup* popup) {
        popup->backPanel = panel;
        if (onComplete) onComplete(popup);
    });
}

void WinPiggyBankPopup::OnStart() {
    SoundPlayer::PlaySoundFx(Sound::kComPopupOpen);
    // With no game running, sample values drive the popup: 3 stars on 500 coins, which count up to
    // 560.
    if (!GameLogic::Inst) SetData(kPreviewStars, kPreviewCoins);
}

void WinPiggyBankPopup::OnDestroy() {
    // Swept away with its scene, it must not set the rest of the win going.
    if (isClosing && !Application::IsQuitting())
        QelEventManager::dispatchEvent(EventId::kWinPiggyBankPopupDestroy);
}

void WinPiggyBankPopup::SetData(int stars, int bankCoins) {
    SetStars(stars);
    SetCoin(bankCoins, stars * PiggyBank::kCoinsPerStar);
}

void WinPiggyBankPopup::SetStars(int stars) {
    // The count later serves as an index, so it is held to the star images: with three of them, 5
    // becomes 3 and -1 becomes 0.
    stars = std::clamp<int>(stars, 0, starImages.size());
    for (size_t i = stars; i < starImages.size(); ++i) starImages[i]->sprite = disabledStarSprite;
    StartRoutine(EffectPrgs(stars));
}

void WinPiggyBankPopup::SetCoin(int current, int add) {
    ShowCoins(current);
    // A bank that was full before the win has nothing to count, but currentCoin is set by now, so
    // EffectPrgs still spills the coins.
    if (current >= PiggyBank::kCapacity) return;
    targetCoin = std::min(current + add, PiggyBank::kCapacity);
    StartRoutine(eCoinCount());
}

void WinPiggyBankPopup::ShowCoins(int count) {
    currentCoin = count;
    coinText->SetText(WithThousands(count));
    // The cast matters, as a division of integers would give 0 for any count below the capacity;
    // 560 coins fill 0.56 of the bar.
    bar_->fillAmount = std::min(1.0f, static_cast<float>(count) / PiggyBank::kCapacity);
}

Routine WinPiggyBankPopup::eCoinCount() {
    co_await Seconds(kPause);
    // From 500 to 560 the step is 6, which makes ten rounds. With fewer than ten coins to go the
    // division gives 0, and the minimum of 1 keeps the loop from running forever.
    const int step = std::max(1, (targetCoin - currentCoin) / kCountSteps);
    while (currentCoin < targetCoin) {
        // The cut to the target absorbs a remainder: 25 coins go in steps of 2, and the thirteenth
        // step adds just 1.
        ShowCoins(std::min(currentCoin + step, targetCoin));
        co_await Seconds(kCountInterval);
    }
}

Routine WinPiggyBankPopup::EffectPrgs(int stars) {
    co_await Seconds(kPause);
    for (int i = 0; i < std::ssize(starParticles); ++i) {
        // Stars that were not earned are switched off and still take their beat, so this part
        // lasts equally long for each result.
        starParticles[i]->SetActive(i < stars);
        co_await Seconds(kBeat);
    }
    co_await Seconds(kBeat);
    for (int i = 0; i < stars; ++i) {
        FlyCoin(i, starImages[i]->Object().Position(), coinMvTarget->Position(), kBeat);
        pigScaleTween->Restart();
        co_await Seconds(kBeat);
    }
    // By now eCoinCount has been raising currentCoin alongside, so a win that fills the bank can
    // spill too, not just a bank that was full before.
    if (currentCoin >= PiggyBank::kCapacity) co_await SpillCoins(stars);
    co_await Seconds(kPause);
    Close();
}

Routine WinPiggyBankPopup::SpillCoins(int stars) {
    for (int i = 0; i < stars; ++i) {
        co_await Seconds(i == 0 ? kSpillSeconds : kBeat);
        FlyCoin(i, coinMvTarget->Position(), starImages[i]->Object().Position(), kSpillSeconds);
        pigPosTween->Restart();
    }
}

void WinPiggyBankPopup::FlyCoin(int index, Vec2 from, Vec2 to, float seconds) {
    // The index is not checked here; coins needs an entry for each star that SetStars lets
    // through.
    SceneObject* coin = coins[index];
    coin->SetPosition(from);
    coin->SetActive(true);
    // The coin is hidden on arrival and stays in the list, so SpillCoins can send the same one
    // back.
    Tweens::Move(*coin, to, seconds).WithEase(Ease::InQuad).OnComplete([coin] { coin->SetActive(false); });
    SoundPlayer::PlaySoundFx(Sound::kComCoinGet);
}

void WinPiggyBankPopup::Close() {
    // Both the button and the end of EffectPrgs come here; the exchange lets the first call
    // through and turns later ones away.
    if (std::exchange(isClosing, true)) return;
    StopAllRoutines();
    pigScaleTween->SetEnabled(false);
    pigPosTween->SetEnabled(false);
    // A popup that was not opened through Pop has no panel. The fade's callback captures the panel
    // alone, so it does not depend on this popup.
    if (Image* panel = backPanel)
        Tweens::Fade(*panel, 0, Popup::kPanelFadeSeconds).OnComplete([panel] { panel->Object().Destroy(); });
    GetComponent<Animator>()->Play("Close");
    // The delay leaves the closing animation half a second; isClosing is set by then, so OnDestroy
    // sends its event.
    DelayedCall::Get()->call(this, kCloseSeconds, [this] { Object().Destroy(); });
}

}  // namespace Corvalis
