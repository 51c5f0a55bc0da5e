#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "liveops/wheels/WheelTables.h"

class Image;
class Label;
class RewardObj;

/// One wedge of a wheel, with its prize on the line through its middle.
class WheelPie : public Component {
public:
    void Describe(Description& d) override;

protected:
    /// The wedge reaches clockwise from `startAngle`, for as many degrees as lie between the two angles.
    void Place(int index, float startAngle, float endAngle);

    Ref<Label> itemAmountLabel;

private:
    Ref<Image> pieImage;
    std::vector<Sprite> darkPieSprites;
    Ref<SceneObject> iconRoot;
    Ref<SceneObject> farSpoke_;
};

class RoulettePie final : public WheelPie {
public:
    RoulettePiece info;

    void SetData(const RoulettePiece& piece, int index, float startAngle, float endAngle);

    void Describe(Description& d) override;

private:
    Ref<RewardObj> icon_;
};

class BubbleRoulettePie final : public WheelPie {
public:
    BubbleRoulettePiece info;

    void SetData(const BubbleRoulettePiece& piece, int index, float startAngle, float endAngle);
    void PlayAniSelected(Action onComplete);
    Image* IconImage() const;

    void Describe(Description& d) override;

private:
    Ref<Image> iconImage;
    /// A small, a middling and a large pile.
    std::vector<Sprite> bubbleImgs;
};
