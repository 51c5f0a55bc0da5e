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

    void Describe(Description& d) override;

private:
    Ref<Skeleton> spineUI;
    Ref<Image> itemImg;
    Ref<Label> itemAmountLabel;
};
