/*
 * Drives the clips of whichever of three skeletons suits the level. Touch, shot and game-end
 * events arrive through the listeners set in OnCreate. A throw runs as a routine, and poses asked
 * for meanwhile wait in `next` until it ends.
 */
#include "play/launcher/SpineCharacter.h"

#include "board/goals/LevelGoal.h"
#include "board/levels/LevelInfo.h"
#include "engine/animation/Skeleton.h"
#include "engine/data/Description.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"

namespace Corvalis {

REGISTER_COMPONENT(SpineCharacter);

namespace {

/// In canvas units.
constexpr float kEntranceDistance = 520;
constexpr float kHopHeight = 60;
// A whole number, so that the sine is back at zero and the character lands when progress reaches
// 1.
constexpr float kHops = 4;

// The result indexes SpineCharacters, so the order of the described array matters.
size_t CharacterFor(const LevelGoal* goal) {
    if (!goal || dynamic_cast<const ClearAllBubbleGoal*>(goal)) return 0;
    return dynamic_cast<const CollectCollectablesGoal*>(goal) ? 1 : 2;
}

}  // namespace

void SpineCharacter::Describe(Description& d) {
    d.Field("SpineCharacters", SpineCharacters);
}

void SpineCharacter::OnCreate() {
    home_ = Object().LocalPosition();
    CurrentSpine = SpineCharacters.front();
    QelEventManager::addEventListener(EventId::kOnTouchStart, this,
                                      [this] { Pose(NextAni::StandingToThrow); });
    QelEventManager::addEventListener(EventId::kOnCancelTouch, this, [this] { Pose(NextAni::Standing); });
    QelEventManager::addEventListener(EventId::kOnShoot, this, &SpineCharacter::Throw);
    QelEventManager::addEventListener(EventId::kEndGame, this, [this] { React("succes", true); });
    QelEventManager::addEventListener(EventId::kFailGame, this, [this] { React("fail", false); });
}

void SpineCharacter::SetCurrentCharacterType(const LevelInfo& info) {
    CurrentSpine = SpineCharacters[CharacterFor(info.Goals.empty() ? nullptr : info.Goals.front().get())];
    for (const Skeleton* character : SpineCharacters)
        character->Object().SetActive(character == CurrentSpine);
    React("Standing", true);
}

void SpineCharacter::SetEntrance(float progress) {
    const float hop = std::abs(std::sin(progress * kHops * std::numbers::pi_v<float>));
    // At progress 0.125 the first of four hops peaks: 455 units left of home and 60 up.
    Object().SetLocalPosition(home_ + Vec2{(progress - 1) * kEntranceDistance, hop * kHopHeight});
}

void SpineCharacter::Pose(NextAni pose) {
    next = pose;
    if (Throwing.IsRunning()) return;
    // The enumerator's name is the clip's name, so renaming one changes the clip asked for.
    CurrentSpine->Play(EnumName(pose), pose == NextAni::Standing);
}

void SpineCharacter::Throw() {
    // A touch during the throw can still replace this with the wind-up.
    next = NextAni::Standing;
    if (!Throwing.IsRunning()) Throwing = StartRoutine(ThrowEnd());
}

Routine SpineCharacter::ThrowEnd() {
    CurrentSpine->Play("Throw");
    co_await Seconds(CurrentSpine->ClipLength("Throw"));
    // Cleared before Pose, which plays nothing while Throwing is running.
    Throwing = {};
    Pose(next);
}

void SpineCharacter::React(std::string_view clip, bool loop) {
    // Otherwise ThrowEnd would later pose over this clip.
    Throwing.Stop();
    CurrentSpine->Play(clip, loop);
}

}  // namespace Corvalis
