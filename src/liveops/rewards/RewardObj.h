#pragma once

#include <string>

#include "engine/scene/Component.h"

class Image;
class Label;
class Skeleton;

/// The picture of one reward, with its amount below: Pieces/RewardIcon.
class RewardObj final : public Component {
public:
    std::string type;
    int amount = 0;

    /// A single gift box shows no amount.
    void SetData(std::string newType, int newAmount);
    /// The moving picture, which shows in place of the still one for some kinds of reward.
    Skeleton& Spine() const { return *spineUI; }

    void Describe(Description& d) override;

private:
    Ref<Skeleton> spineUI;
    Ref<Image> itemImg;
    Ref<Label> itemAmountLabel;
};
