/*
 * Holds the behaviour of the simpler covers, each built on the base's clips, crushing and pooling.
 * A crushed lock leaves a web on its bubble, a shield counts touches until it breaks, and helmets
 * keep a shared list of the enabled ones. Covers that add nothing of their own are only
 * registered.
 */
#include "board/covers/Covers.h"

#include "board/BubbleFactory.h"
#include "board/Clips.h"
#include "board/bubbles/Bubble.h"
#include "engine/core/Global.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/log/Qel.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/timing/DelayedCall.h"

namespace Corvalis {

REGISTER_COMPONENT(ChainCover);
REGISTER_COMPONENT(BlindCover);
REGISTER_COMPONENT(SlimeCover);
REGISTER_COMPONENT(WingCover);
REGISTER_COMPONENT(RopeCover);
REGISTER_COMPONENT(LockChainCover);
REGISTER_COMPONENT(ShieldCover);
REGISTER_COMPONENT(HelmatCover);
REGISTER_COMPONENT(RainbowJoltCover);
REGISTER_COMPONENT(FlashJoltCover);

namespace {

constexpr std::string_view kShieldWhole = "standing";
constexpr std::string_view kShieldBreaking = "crush2";
constexpr std::string_view kHelmetOpening = "Action_open";
constexpr std::string_view kHelmetClosing = "Action_close";
constexpr std::string_view kHelmetOpen = "Idle_open";
constexpr std::string_view kHelmetClosed = "Idle_close";

Global<std::vector<Ref<HelmatCover>>> allHellmet;

}  // namespace

bool LockChainCover::Crush() {
    // Read before the base crushes the cover, which cuts it from its bubble. With no host the base
    // returns false, so the pointer is not followed.
    Bubble* host = Host();
    if (!BubbleCover::Crush()) return false;
    DoGimmick(*host);
    return true;
}

void LockChainCover::DoGimmick(Bubble& bubble) {
    if (!bubble.IsLive()) return Qel::Log("IsBeingDestroyed");
    Qel::Log("LockChainCover to ChainCover");
    BubbleFactory::Inst->AddCover(bubble, CoverType::Web, 0);
}

void ShieldCover::OnEnable() {
    BubbleCover::OnEnable();
    Level = kTouches;
    SetAni(kShieldWhole, true);
}

void ShieldCover::OnTouch() {
    // From 2, the first touch leaves 1 and plays the crack; the second leaves 0 and starts the
    // break. Later touches go below 0 and do nothing more, so the return to the pool is timed
    // once.
    if (--Level >= 0) SoundPlayer::PlaySoundFx(Sound::kGamePopShield);
    if (Level == 1) SetAni(Clips::kCrush, false);
    if (Level != 0) return;
    SetAni(kShieldBreaking, false);
    // Timed apart from the clip, which a blast may replace.
    DelayedCall::Get()->call(this, AniDuration(kShieldBreaking), [this] { ReturnToPool(); });
}

// Replays the missing touches, with their sounds and clips: from 2 to 1 is one touch. A level
// below 0 counts as 0, and one above the present level changes nothing.
void ShieldCover::RestoreState(int level) {
    while (Level > std::max(level, 0)) OnTouch();
}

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
    // The new state is kept, but a crushed helmet plays nothing: another clip would replace its
    // pop and drop the callback that returns it to the pool.
    if (IsCoverDestroyed) return;
    SoundPlayer::PlaySoundFx(Sound::kGameActHelmet);
    PlayThenLoop(open ? kHelmetOpening : kHelmetClosing, open ? kHelmetOpen : kHelmetClosed);
}

void JoltCover::OnEnable() {
    BubbleCover::OnEnable();
    isActivated = false;
}

}  // namespace Corvalis
