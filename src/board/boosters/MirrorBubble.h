#pragma once

#include "board/boosters/BoosterBubble.h"

class SpriteGraphic;
struct ZEvent;

namespace Corvalis {

/// Takes the colour of the bubble in the launcher, and joins matches as a bubble of that colour.
class MirrorBubble final : public BoosterBubble {
public:
    ColorBubbleType currentType = ColorBubbleType::Blue;

    /// Only a colour match takes it.
    MirrorBubble() { activateType = ActivateType::PostDestroy; }

    BubbleList Resolve(Level&, Bubble*) override { return {}; }
    float StartPop() override;
    void Describe(Description& d) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBubbleLoaded(ZEvent& event);
    Routine ChangeColor(ColorBubbleType type);

    Ref<SpriteGraphic> glass_;
    RoutineHandle change_;
};

}  // namespace Corvalis
