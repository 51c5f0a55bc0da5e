#pragma once

#include <array>

#include "engine/scene/Component.h"

class Skeleton;

namespace Corvalis {

struct LevelInfo;

/// The animal beside the launcher, who winds up, throws, cheers and sulks.
class SpineCharacter final : public Component {
public:
    /// The level's first goal decides which of the three it is.
    void SetCurrentCharacterType(const LevelInfo& info);
    /// Hops in from the side of the screen as `progress` goes from 0 to 1.
    void SetEntrance(float progress);

    void Describe(Description& d) override;

private:
    enum class NextAni { Standing, StandingToThrow };

    void OnCreate() override;
    void Pose(NextAni pose);
    void Throw();
    Routine ThrowEnd();
    void React(std::string_view clip, bool loop);

    std::array<Ref<Skeleton>, 3> SpineCharacters;
    Ref<Skeleton> CurrentSpine;
    RoutineHandle Throwing;
    NextAni next = NextAni::Standing;
    Vec2 home_{0};
};

}  // namespace Corvalis
