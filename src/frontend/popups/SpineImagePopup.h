#pragma once

#include <string>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Signal.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class Skeleton;

enum class SpineImagePopType {
    None = -1,
    GameStartPopAll,
    BombActivate,
    FireBallActivate,
    GameEnd,
    NukeBombActivate,
    LineBombActivate,
    ShotLeft5,
    GameStartPopTarget,
    GameStartPopCollect,
    PerfectShot,
    GreatShot,
};

/// An announcement that sweeps over the screen and removes itself. One shows at a time; others may queue.
class SpineImagePopup final : public Component {
public:
    static inline Ref<SpineImagePopup> Inst;

    /// While another shows, the request waits its turn with `reserve`, and is dropped without.
    static SpineImagePopup* Show(SpineImagePopType type, Action onComplete = {}, bool reserve = false);
    /// A still picture for `time` seconds, whatever else is showing.
    static void ShowSprite(SpineImagePopType type, float time);
    /// Whether that announcement is showing or waiting.
    static bool isSet(SpineImagePopType type);

    void SetData(SpineImagePopType shown, Action whenComplete);
    void SetSprite(SpineImagePopType shown, float time);
    void SetText(std::string txt);
    void HideSlot(std::string_view name);

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSpineComplete();
    Routine PlayAfterTransition();
    void SetType(SpineImagePopType shown, bool isAnimated);

    Ref<Skeleton> spine;
    Ref<Image> Sprite;
    Ref<Label> centerTxt;
    /// The words of the announcement, on its banner or beside its picture.
    std::vector<Ref<Label>> captions_;

    // By SpineImagePopType.
    std::vector<SkeletonData> spineDatas;
    std::vector<::Sprite> spriteList;

    SpineImagePopType type = SpineImagePopType::None;
    Action onComplete;
};
