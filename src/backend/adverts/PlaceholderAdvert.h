#pragma once

#include "engine/scene/Component.h"
#include "platform/Completion.h"

class Image;
class Label;

/// What covers the screen in place of an advert: a short countdown, which the player may leave early. It is
/// no popup, since the game beneath is not to notice it.
class PlaceholderAdvert final : public Component {
public:
    static constexpr float kSeconds = 3;

    /// `onClosed` hears whether the countdown ran to its end.
    static void Show(bool isRewarded, Completion onClosed);

    void OnLeaveAdvertPressed();
    void Describe(Description& d) override;

private:
    void OnCreate() override;
    Routine CountDown();

    Ref<Label> countText_;
    Ref<Label> promiseText_;
    Ref<Image> progress_;
    Ref<SceneObject> doneMark_;
    Completion onClosed_;
    bool wasWatched_ = false;
};
