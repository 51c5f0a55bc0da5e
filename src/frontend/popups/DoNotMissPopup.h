#pragma once

#include "foundation/screens/Popup.h"

class Toggle;

/// Shown in place of the quit question while a daily gift or a free spin is waiting.
class DoNotMissPopup final : public Popup {
public:
    static void Pop();
    /// What the back key does with nothing left to close: this popup when it is called for, else the
    /// question.
    static void OfferExit();

    void OnDoNotMissValueChanged();
    void CloseAndSave();
    void Exit();

    void Describe(Description& d) override;

private:
    void OnCreate() override;

    Ref<Toggle> toggle;
};
