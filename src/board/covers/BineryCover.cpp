/*
 * Turns a metal cover between open and closed when the turn model has noted a change for its cell.
 * A turn plays a one-off clip that runs into a looping idle, while laying or restoring the cover
 * goes straight to the idle.
 */
#include "board/covers/BineryCover.h"

#include "board/RunningLevel.h"
#include "board/bubbles/Bubble.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(BineryCover);

namespace {

constexpr std::string_view kMetalOpening = "Action_Open";
constexpr std::string_view kMetalClosing = "Action_Close";
constexpr std::string_view kMetalOpen = "Idle_Open";
constexpr std::string_view kMetalClosed = "Idle_Close";

}  // namespace

void BineryCover::SetParameter(int open) {
    // 1 or more is open; 0 and below is closed.
    isOpen = open >= 1;
    SetAni(isOpen ? kMetalOpen : kMetalClosed, true);
}

void BineryCover::UpdateState(bool open) {
    isOpen = open;
    PlayThenLoop(open ? kMetalOpening : kMetalClosing, open ? kMetalOpen : kMetalClosed);
}

void BineryCover::OnTurn(Bubble& host) {
    // It turns where the turn model turned it.
    const auto turned = Rules().PlayNoted(
        TurnEvent::What::Changed, host.GetCell(),
        [](const TurnEvent& event) { return event.isOnceATurn && event.cover == CoverType::Metal; });
    if (!turned) return;
    SoundPlayer::PlaySoundFx(Sound::kGameActMetal);
    // The event tells only that it turned, so the new side is the opposite of isOpen.
    UpdateState(!isOpen);
}

}  // namespace Corvalis
