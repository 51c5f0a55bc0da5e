/*
 * Ties the six booster buttons to the level and to game-wide events. Initialize hands each button
 * the screen and whether the level offers its booster, and has to run before play. From then on
 * the listeners added in OnCreate open and close the bar, refresh the counts, warn of the last
 * shots and block touches.
 */
#include "ingame/boosters/InGameBoostersWidget.h"

#include "board/levels/LevelInfo.h"
#include "engine/graphics/OpacityGroup.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/sound/SoundPlayer.h"
#include "ingame/boosters/BoosterKinds.h"
#include "ingame/boosters/InGameBoosterButton.h"
#include "ingame/screen/GameScreen.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(InGameBoostersWidget);

namespace {

using enum PurchasableBoosterBubbleType;

constexpr int kFewShots = 5;
constexpr float kWarningSeconds = 2;

}  // namespace

void InGameBoostersWidget::Describe(Description& d) {
    d.Field("gameScreen", gameScreen);
    d.Field("buttons", buttons);
}

void InGameBoostersWidget::OnCreate() {
    MonoSingle::OnCreate();
    const auto listen = [this](std::string_view id, auto listener) {
        QelEventManager::addEventListener(id, this, listener, this);
    };
    // The bar starts closed, and a restart closes it again until the next camera scroll has
    // completed.
    listen(EventId::kRestartGame, [this] { isOpen_ = false; });
    listen(EventId::kStartCameraScrollComplete, [this] { isOpen_ = true; });
    listen(EventId::kScrollComplete, &InGameBoostersWidget::WarnOfLastShots);
    listen(EventId::kShowAimLine, &InGameBoostersWidget::OnShowAimLine);
    // Whatever grants boosters in a level does so from a popup.
    listen(EventId::kPopupDestroy, &InGameBoostersWidget::RefreshAmounts);
}

void InGameBoostersWidget::Initialize(const LevelInfo& levelInfo) {
    GetBtn(NukeBomb)->Initialize(*gameScreen, levelInfo.IsNukeBombAvailable);
    GetBtn(Bomb)->Initialize(*gameScreen, levelInfo.IsCircleBombAvailable);
    GetBtn(HorizontalBomb)->Initialize(*gameScreen, levelInfo.IsHorizontalBombAvailable);
    GetBtn(FireBall)->Initialize(*gameScreen, levelInfo.IsFireBallBombAvailable);
    // Undo and extra shots do not depend on the level's data.
    GetBtn(Undo)->Initialize(*gameScreen, true);
    GetBtn(MoreBubble)->Initialize(*gameScreen, true);
}

InGameBoosterButton* InGameBoostersWidget::GetBtn(PurchasableBoosterBubbleType type) const {
    // The enum's value is the index, so the order of `buttons` must follow the enum; `at` throws
    // beyond the sixth.
    return buttons.at(static_cast<size_t>(type));
}

void InGameBoostersWidget::RefreshAmounts() {
    // MoreBubble is left out, so its button keeps whatever amount it had.
    for (const auto type : {Bomb, NukeBomb, HorizontalBomb, FireBall, Undo})
        GetBtn(type)->UpdateAmount(OwnedBoosters(type));
}

void InGameBoostersWidget::WarnOfLastShots(ZEvent& event) {
    // The test is for equality: if the count goes from 6 to 4 between two scrolls, no warning
    // shows.
    if (gameScreen->PlayerBubbles->NumBubblesLeft() != kFewShots || gameScreen->GameLogic->IsDecided())
        return;
    // Only OnCreate adds this listener, so the warning shows at most once in the widget's life.
    QelEventManager::removeEventListener(event);
    SpineImagePopup::ShowSprite(SpineImagePopType::ShotLeft5, kWarningSeconds);
    SoundPlayer::PlaySoundFx(Sound::kGame5Moves);
}

void InGameBoostersWidget::OnShowAimLine(ZEvent& event) {
    // An event that carries no bool counts as false, and so blocks touches.
    Object().GetOrAddComponent<OpacityGroup>().blocksTouches = !event.Value<bool>().value_or(false);
}

}  // namespace Corvalis
