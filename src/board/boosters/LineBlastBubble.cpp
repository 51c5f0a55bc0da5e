#include "board/boosters/LineBlastBubble.h"

#include <array>

#include "board/Clips.h"
#include "board/RunningLevel.h"
#include "board/boosters/Blast.h"
#include "board/grid/Level.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(LineBlastBubble);

namespace {

/// By StartDir.
constexpr std::array<float, 4> kDegrees{180, 0, 120, 60};

}  // namespace

void LineBlastBubble::OnEnable() {
    BoosterBubble::OnEnable();
    OnceATurn::Start(*this, [this] {
        if (IsLive() && !isActivated) StartRoutine(TurnAfterPause());
    });
}

void LineBlastBubble::OnDisable() {
    BoosterBubble::OnDisable();
    OnceATurn::Stop(*this);
}

Routine LineBlastBubble::TurnAfterPause() {
    // Decided at once, since a shot or an undo may follow within the pause: where the turn model turned it,
    // and not at all where it did not.
    const auto drawn = Rules().PlayDrawn(TurnEvent::What::Changed, GetCell(), [](const TurnEvent& event) {
        return event.isOnceATurn && event.cover == CoverType::None && event.color == ColorBubbleType::NONE;
    });
    if (!drawn) co_return;
    startDir = StartDir{drawn->amount};
    // It shows the turn at the model's moment, a pause after the rest has acted.
    co_await Seconds(Rules().PauseBefore(*drawn));
    if (!IsLive()) co_return;
    PlayThenLoop(Clips::kAction, Clips::kIdle);
    SetDir();
}

void LineBlastBubble::SetDir() {
    if (IsLive()) spriteTransform->SetLocalRotation(kDegrees.at(static_cast<size_t>(startDir)));
}

BubbleList LineBlastBubble::Resolve(Level& level, Bubble*) {
    MarkFired();
    SoundPlayer::PlaySoundFx(Sound::kGamePopArrow);
    return Blast::Aimed(level, GetCell());
}

}  // namespace Corvalis
