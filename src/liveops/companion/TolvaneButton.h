#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// The lobby's button of the companion service, shown only while that service is in use.
class TolvaneButton final : public Component {
public:
    /// It has been pressed in this run.
    static inline bool isTouch = false;

    void InitButton();
    void OnClickBtn();

    void Describe(Description& d) override;

private:
    Ref<Image> imgTolvane;
    Ref<SceneObject> goRedDot;
    Sprite DisableSprite;
    Sprite EnableSprite;
};
