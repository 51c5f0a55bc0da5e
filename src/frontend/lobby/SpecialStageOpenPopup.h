#pragma once

#include "foundation/screens/Popup.h"

class Image;
class Label;

/// Tells of the special stages, and leads to their map.
class SpecialStageOpenPopup final : public Popup {
public:
    void OnPlayButtonPressed();

    void Describe(Description& d) override;

private:
    void OnCreate() override;

    Ref<Label> description_;
    Ref<Label> progressText_;
    Ref<Image> progressBar_;
};
