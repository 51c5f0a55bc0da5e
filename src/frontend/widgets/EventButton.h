#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// The button of a feature that unlocks at some level.
class EventButton final : public Component {
public:
    /// The tile, which takes the touches, and the picture on it.
    Ref<Image> btnImage;
    Ref<Image> iconImage;
    Ref<Image> lockImage;
    /// Optional: what shows only while it is unlocked.
    Ref<SceneObject> activeobjects;
    Ref<Label> timerTxt;
    /// Its parent is the lock's caption.
    Ref<Label> limitLevelTxt;

    void Lock(bool isLock, int lv);
    bool IsLock() const { return lockLv; }
    /// The buttons carry no "new" mark.
    void NewImageActive(bool) {}

    void Describe(Description& d) override;

private:
    bool lockLv = false;
};
