#include "board/boosters/LineBlastBubble.h"

#include <array>

#include "board/Clips.h"
#include "board/RunningLevel.h"
#include "board/boosters/Blast.h"
#include "board/grid/Level.h"
#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "foundation/sound/SoundPlayer.h"

namespace Corvalis {

REGISTER_COMPONENT(LineBlastBubble);

namespace {

/// By StartDir.
constexpr std::array<float, 4> kDegrees{180, 0, 120, 60};
constexpr int kDirectionCount = kDegrees.size();
constexpr float kPauseBeforeTurning = 0.25f;
constexpr float kDiagonalReach = 0.4f;

}  // namespace

void LineBlastBubble::OnEnable() {
    BoosterBubble::OnEnable();
    turn_.Start(*this, [this] {
        if (IsLive() && !isActivated && turn_.Claim()) StartRoutine(TurnAfterPause());
    });
}

void LineBlastBubble::OnDisable() {
    BoosterBubble::OnDisable();
    turn_.Stop(*this);
}

Routine LineBlastBubble::TurnAfterPause() {
    // Decided at once, since a shot or an undo may follow within the pause: where the turn model turned it.
    const auto drawn = Rules().PlayDrawn(TurnEvent::What::Changed, GetCell(), [](const TurnEvent& event) {
        return event.cover == CoverType::None && event.color == ColorBubbleType::NONE;
    });
    startDir = drawn ? StartDir{drawn->amount}
                     : StartDir{(static_cast<int>(startDir) + Random::Rules().Range(1, kDirectionCount)) %
                                kDirectionCount};
    co_await Seconds(kPauseBeforeTurning);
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
    const bool isLevel = startDir == StartDir::LEFT || startDir == StartDir::RIGHT;
    return isLevel ? ExplodeList(level) : GetLineIndex(level, this);
}

BubbleList LineBlastBubble::ExplodeList(Level& level) {
    BubbleList hit = startDir == StartDir::LEFT ? Blast::SweepRow(level, Row, 0, Column)
                                                : Blast::SweepRow(level, Row, Column);
    hit.emplace_back(this);
    return hit;
}

BubbleList LineBlastBubble::GetLineIndex(Level& level, const Bubble* shotBubble) {
    const Vec2 diagonal{startDir == StartDir::RIGHT_UP ? 0.5f : -0.5f, 1};
    BubbleList hit =
        Blast::SweepRay(level, {Position(), diagonal, kDiagonalReach}, level.FirstVisibleRow(), shotBubble);
    hit.emplace_back(this);
    return hit;
}

}  // namespace Corvalis
