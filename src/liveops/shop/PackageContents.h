#pragma once

#include <array>

#include "engine/scene/Component.h"

class Label;
struct IapItem;

/// The coins and the four boosters of a package, side by side: Pieces/Shop/PackageContents.
class PackageContents final : public Component {
public:
    void Show(const IapItem& package);

    void Describe(Description& d) override;

private:
    std::array<Ref<Label>, 5> packageItemsText;
};
