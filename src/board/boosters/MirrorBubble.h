#pragma once

#include <optional>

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
    /// Takes the colour of the bubble loaded last, if it has not yet.
    void ShowLoaded();
    Routine ChangeColor();

    Ref<SpriteGraphic> glass_;
    RoutineHandle change_;
    /// The colour loaded while a shot was under way, which it takes as the board settles.
    std::optional<ColorBubbleType> loaded_;
};

}  // namespace Corvalis
