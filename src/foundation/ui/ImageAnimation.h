#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// Shows sprites in turn on its object's image, in real time.
class ImageAnimation final : public Component {
public:
    static constexpr float kDefaultFrameGap = 0.25f;

    float m_frameGap = kDefaultFrameGap;
    bool m_autoNativeSize = false;
    /// The first empty one ends the animation's frames.
    std::vector<Sprite> m_sprites;

    /// Animates an image, through the ImageAnimation that it has or a new one.
    static ImageAnimation& Begin(Image& target, const std::vector<Sprite>& sprites,
                                 float frameGap = kDefaultFrameGap, bool nativeSize = false);
    void SetSprites(const std::vector<Sprite>& sprites, float frameGap = kDefaultFrameGap,
                    bool nativeSize = false);

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CountAndShowFirst();

    Ref<Image> image;
    size_t m_curFrame = 0;
    size_t m_spriteCount = 0;
    double m_lastTime = 0;
};
