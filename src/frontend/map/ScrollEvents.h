#pragma once

#include "engine/scene/Component.h"

class PositionTweener;
class ScrollView;

/// Announces on the event bus when a drag of the map begins and ends.
class ScrollEventRaiser final : public Component {
public:
    /// Either may be empty.
    Ref<ScrollView> scrollRect;
    Ref<ScrollView> nestedScrollRect;

    void Describe(Description& d) override;

private:
    void OnStart() override;
};

/// Slides its object out of the way while the map is dragged, by the PositionTweener beside it.
class LevelScreenOutTweener final : public Component {
private:
    void OnStart() override;
    void SlideOut();
    Routine SlideBack();

    Ref<PositionTweener> tweenPos;
};
