#pragma once

#include "foundation/screens/Popup.h"

class Image;
class Label;

/// Runs the content patch, and shows its progress until it ends.
class AssetPatchPopup final : public Popup {
public:
    static void Pop();
    void AssetLoad();

    void Describe(Description& d) override;

private:
    Routine eUpdateProgress();

    Ref<Image> prgrsBar;
    Ref<Label> prgrsText;
};
