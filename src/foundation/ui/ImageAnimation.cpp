/*
 * Steps an image through a list of sprites by the real-time clock. Begin finds or adds the
 * component and passes the list to SetSprites. Both creation and SetSprites end in
 * CountAndShowFirst, which fixes how many frames OnUpdate cycles through.
 */
#include "foundation/ui/ImageAnimation.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/data/Description.h"
#include "engine/graphics/Image.h"

REGISTER_COMPONENT(ImageAnimation);

void ImageAnimation::Describe(Description& d) {
    d.Field("m_frameGap", m_frameGap);
    d.Field("m_autoNativeSize", m_autoNativeSize);
    d.Field("m_sprites", m_sprites);
}

ImageAnimation& ImageAnimation::Begin(Image& target, const std::vector<Sprite>& sprites, float frameGap,
                                      bool nativeSize) {
    auto& animation = target.Object().GetOrAddComponent<ImageAnimation>();
    animation.SetSprites(sprites, frameGap, nativeSize);
    return animation;
}

void ImageAnimation::SetSprites(const std::vector<Sprite>& sprites, float frameGap, bool nativeSize) {
    std::vector<Sprite> frames = sprites;
    // Keeps the list at least as long as before: three sprites after five leave two empty ones at
    // the end, and the count stops at three.
    frames.resize(std::max(sprites.size(), m_sprites.size()));
    m_sprites = std::move(frames);
    m_frameGap = frameGap;
    m_autoNativeSize = nativeSize;
    CountAndShowFirst();
    if (nativeSize && image->sprite) image->SetNativeSize();
}

void ImageAnimation::OnCreate() {
    image = GetComponent<Image>();
    m_lastTime = Clock::RealNow();
    CountAndShowFirst();
}

void ImageAnimation::OnUpdate() {
    if (m_spriteCount == 0 || Clock::RealNow() - m_lastTime <= m_frameGap) return;
    m_lastTime = Clock::RealNow();
    // The >= also catches an index left over from a longer list.
    if (++m_curFrame >= m_spriteCount) m_curFrame = 0;
    image->sprite = m_sprites.at(m_curFrame);
    if (m_autoNativeSize) image->SetNativeSize();
}

void ImageAnimation::CountAndShowFirst() {
    // Without an empty sprite, find gives the end and the whole list counts. An empty first one
    // gives 0, which leaves the image alone and idles OnUpdate.
    m_spriteCount = static_cast<size_t>(std::ranges::find(m_sprites, Sprite()) - m_sprites.begin());
    if (m_spriteCount > 0) image->sprite = m_sprites.front();
}
