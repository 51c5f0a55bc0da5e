#pragma once

#include "board/bubbles/Bubble.h"

class SpriteGraphic;

namespace Corvalis {

/// The ordinary bubble, of one colour or two. It may hold a friend or, during an event, a diamond.
class ColorBubble final : public Bubble {
public:
    ColorBubbleType Type = ColorBubbleType::Blue;
    /// Holds a friend. The look follows at the next SetColor.
    bool collectable = false;
    COLLECT_TYPE CollectType = COLLECT_TYPE::None;

    /// White for anything but a single colour.
    static Color TypeColor(ColorBubbleType type);
    /// Recolours a bubble, with a sound and a burst of its old colour.
    static void ChangeBubbleColor(ColorBubble& bubble, ColorBubbleType type);
    static void ChangeBubbleRandomColor(ColorBubble& bubble);

    void SetColor(ColorBubbleType type);
    /// Sets `CollectType`, and shows what the bubble carries.
    void SetCollectType(COLLECT_TYPE type);
    /// Whether it is on screen.
    bool Visible() const;
    SpriteGraphic& BallSprite() const;

    TilePtr GetTileInfo() const override;
    bool isCanExplode() const override;
    void Explode() override;
    float StartPop() override;
    void ReturnPooledObject(float delay) override;
    void SetAni(std::string_view name, float timeScale) override;
    bool Shake(Vec2 direction, float strength) override;
    void SetSortingOrder(int order) override;

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void CollectDiamond();
    Routine SwellAndBurst();

    Ref<SpriteGraphic> ballSprite;
    Ref<SpriteGraphic> diamond_;
    Vec2 originalScale{1};
};

}  // namespace Corvalis
