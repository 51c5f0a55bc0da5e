#pragma once

#include "foundation/singletons/MonoSingle.h"

class Image;

/// Puts the rectangle advert over the image that keeps its place in a popup.
class MrecPosUtill final : public MonoSingle<MrecPosUtill> {
public:
    /// The image goes to the middle of the screen, wherever it is asked to go.
    void SetPosition(Vec2 worldPos);

    void Describe(Description& d) override;

private:
    Ref<Image> mrecDummyImage;
};
