/*
 * Declares a consent popup with two web views, which Init creates and ClearWebView destroys.
 */
#pragma once

#include "frontend/terms/ConsentPopup.h"

class WebView;

/// Both documents in full, each over its box to tick.
class TermsPopup final : public ConsentPopup {
public:
    static void Pop(std::function<void(TermsPopup*)> onLoad, Action onClose) {
        Open(std::move(onLoad), std::move(onClose));
    }

    void Init();
    void ClearWebView();

    bool ShowsBanner() const override { return false; }
    void Describe(Description& d) override;

private:
    void OnStart() override;
    void OnAgreementChanged() override;

    Ref<SceneObject> webRectTop;
    Ref<SceneObject> webRectDown;
    // Both views are empty until Init, which places each in its own area above.
    Ref<WebView> webViewObjectTop;
    Ref<WebView> webViewObjectDown;
};
