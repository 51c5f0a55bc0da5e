/*
 * Keeps a shared list of the enabled helmets and gives each the clips and sound for opening and
 * closing. A helmet joins the list when enabled and leaves it when disabled, so callers can walk
 * AllHellmet and switch helmets through UpdateState.
 */
#include "board/covers/HelmatCover.h"

#include "engine/core/Global.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(HelmatCover);

namespace {

constexpr std::string_view kHelmetOpening = "Action_open";
constexpr std::string_view kHelmetClosing = "Action_close";
constexpr std::string_view kHelmetOpen = "Idle_open";
constexpr std::string_view kHelmetClosed = "Idle_close";

Global<std::vector<Ref<HelmatCover>>> allHellmet;

}  // namespace

const std::vector<Ref<HelmatCover>>& HelmatCover::AllHellmet() {
    return *allHellmet;
}

void HelmatCover::OnEnable() {
    BubbleCover::OnEnable();
    isOpen = isAim = false;
    SetAni(kHelmetClosed, true);
    allHellmet->emplace_back(this);
}

void HelmatCover::OnDisable() {
    std::erase_if(*allHellmet, [this](const HelmatCover* helmet) { return helmet == this; });
}

void HelmatCover::UpdateState(bool open) {
    isOpen = open;
    // A destroyed cover still stores the new flag, but its sound and clips are skipped.
    if (IsCoverDestroyed) return;
    SoundPlayer::PlaySoundFx(Sound::kGameActHelmet);
    PlayThenLoop(open ? kHelmetOpening : kHelmetClosing, open ? kHelmetOpen : kHelmetClosed);
}

}  // namespace Corvalis
