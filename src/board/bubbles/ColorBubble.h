#pragma once

#include <string>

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
    float StartPop() override;
    void Renew() override;
    void SetAni(std::string_view name, float timeScale) override;
    bool Shake(Vec2 direction, float strength) override;

    void Describe(Description& d) override;

    /// Takes its diamond off and collects it: the turn model says when.
    void CollectDiamond();

private:
    void OnDisable() override;
    Routine SwellAndBurst(std::string clip);

    Ref<SpriteGraphic> ballSprite;
    /// Most bubbles never need these two parts, so each is made on first use.
    Ref<SceneObject> diamond_;
    Ref<Skeleton> burst_;
};

}  // namespace Corvalis
