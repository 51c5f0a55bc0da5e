#pragma once

#include "foundation/screens/Popup.h"
#include "foundation/util/Extensions.h"

class Label;
class WebView;

/// Shows a packaged document or a web page inside the game.
class WebViewPopup final : public Popup {
public:
    /// Pixels inward from each edge of the screen.
    using Margins = ScreenEdges;

    static void Pop(std::function<void(WebViewPopup*)> onLoad);

    /// `url` is a web address, or the name of a file in Resources/Documents.
    void Init(std::string url);
    void SetText(std::string text);
    void ShowNavigateBtn(bool isShow);

    void OnLoadComplete(const std::string& msg);
    void OnReceivedMessage(const std::string& msg);
    void OnClickBack();
    void OnClickFoward();
    void OnButtonPressed() { Close(); }
    void OnCloseButtonPressed() { Close(); }

    static Margins ScreenPointsToMargins(int left, int top, int right, int bottom);
    static Margins ScreenPointsToMargins(const ScreenEdges& edges);
    static Margins ScreenPointsToMargins(const Rect& screenRect);

    bool ShowsBanner() const override { return false; }
    void Describe(Description& d) override;

private:
    Ref<Label> textLabel;
    Ref<SceneObject> webRect;
    Ref<SceneObject> btnBack;
    Ref<SceneObject> btnFoward;
    Ref<WebView> webViewObject;
};
