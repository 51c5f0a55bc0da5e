#pragma once

#include "foundation/screens/Popup.h"

/// A cover with a spinner. Requests nest: it stays until each Pop has had its Destroy.
class LoadingPopup final : public Popup {
public:
    static void Pop();
    static void Destroy();

private:
    void OnCreate() override;
};
