#include "board/covers/BineryCover.h"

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
    isOpen = open >= 1;
    SetAni(isOpen ? kMetalOpen : kMetalClosed, true);
}

void BineryCover::UpdateState(bool open) {
    isOpen = open;
    PlayThenLoop(open ? kMetalOpening : kMetalClosing, open ? kMetalOpen : kMetalClosed);
}

void BineryCover::OnTurn(Bubble&) {
    SoundPlayer::PlaySoundFx(Sound::kGameActMetal);
    UpdateState(!isOpen);
}

}  // namespace Corvalis
