#pragma once

#include "frontend/terms/ConsentPopup.h"

/// What a new player agrees to before the first level: two ticked boxes, their documents, and OK.
class TermsSimplePopup final : public ConsentPopup {
public:
    static void Pop(std::function<void(TermsSimplePopup*)> onLoad, Action onClose) {
        Open(std::move(onLoad), std::move(onClose));
    }

    void OnClickView1();
    void OnClickView2();
    void OnOK();

    bool ShowsBanner() const override { return false; }
    void Describe(Description& d) override;

private:
    void OnAgreementChanged() override;

    Ref<SceneObject> onBtn;
    /// The look of the OK button while a box is not ticked.
    Ref<SceneObject> offBtn;
};
