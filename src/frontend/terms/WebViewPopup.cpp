/*
 * Wraps one WebView in a popup with a title and buttons for back and forward. Init replaces the
 * view and starts the load, and the view reports back through two signals. OnLoadComplete then
 * brings the title and buttons into line with the page on show.
 */
#include "frontend/terms/WebViewPopup.h"

#include "engine/graphics/Display.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "foundation/log/Qel.h"
#include "foundation/screens/BaseScreen.h"
#include "frontend/terms/LegalDocument.h"
#include "frontend/terms/WebView.h"

REGISTER_COMPONENT(WebViewPopup);

void WebViewPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("textLabel", textLabel);
    d.Field("webRect", webRect);
    d.Field("btnBack", btnBack);
    d.Field("btnFoward", btnFoward);
    d.Handler("OnClickBack", this, &WebViewPopup::OnClickBack);
    d.Handler("OnClickFoward", this, &WebViewPopup::OnClickFoward);
    d.Handler("OnButtonPressed", this, &WebViewPopup::OnButtonPressed);
    d.Handler("OnCloseButtonPressed", this, &WebViewPopup::OnCloseButtonPressed);
}

void WebViewPopup::Pop(std::function<void(WebViewPopup*)> onLoad) {
    BaseScreen::Pop<WebViewPopup>(std::move(onLoad));
}

void WebViewPopup::Init(std::string url) {
    Qel::Log("url: " + url);
    Qel::LogFormat("screenWidth {} screenHeight {}", Display::Width(), Display::Height());
    // The margins are only logged here; the view takes its place from webRect.
    const Margins margins = ScreenPointsToMargins(Extensions::ToScreenSpace(*webRect));
    Qel::LogFormat("inset : left {0} right {1} top {2} bottom {3}", margins.left, margins.right, margins.top,
                   margins.bottom);

    if (webViewObject) webViewObject->Object().Destroy();
    webViewObject = &WebView::Create(*webRect);
    // Both handlers are added before Load, since a packaged page fires loaded before Load returns.
    webViewObject->loaded.Add(this, [this](const std::string& address) { OnLoadComplete(address); });
    webViewObject->messageReceived.Add(this,
                                       [this](const std::string& message) { OnReceivedMessage(message); });
    webViewObject->Load(std::move(url));
}

void WebViewPopup::SetText(std::string text) {
    textLabel->SetText(std::move(text));
}

void WebViewPopup::ShowNavigateBtn(bool isShow) {
    // Lasts until the next page loads, when OnLoadComplete sets both buttons from the history.
    btnBack->SetActive(isShow);
    btnFoward->SetActive(isShow);
}

// A page that is neither legal document keeps the earlier title.
void WebViewPopup::OnLoadComplete(const std::string& msg) {
    Qel::Log("OnLoadComplete " + msg);
    // A link may lead from one document to the other, and the ribbon names the one on show.
    if (const LegalDocument* document = LegalDocument::Showing(msg))
        SetText(Localization::Translate(document->titleTerm));
    btnBack->SetActive(webViewObject->CanGoBack());
    btnFoward->SetActive(webViewObject->CanGoForward());
}

void WebViewPopup::OnReceivedMessage(const std::string& msg) {
    Qel::Log("OnReceivedMessage " + msg);
}

void WebViewPopup::OnClickBack() {
    // Before Init there is no view, and the press does nothing.
    if (webViewObject) webViewObject->GoBack();
}

void WebViewPopup::OnClickFoward() {
    if (webViewObject) webViewObject->GoForward();
}

// Turns edges measured from the lower left corner into insets. On a 1080 by 1920 screen, left 40,
// top 1700, right 1040 and bottom 200 give left 40, right 40, top 220 and bottom 200.
WebViewPopup::Margins WebViewPopup::ScreenPointsToMargins(int left, int top, int right, int bottom) {
    return {
        .left = left, .right = Display::Width() - right, .top = Display::Height() - top, .bottom = bottom};
}

// Input and result share one type, but the first holds positions and the second insets, so a
// result must not be passed in again.
WebViewPopup::Margins WebViewPopup::ScreenPointsToMargins(const ScreenEdges& edges) {
    return ScreenPointsToMargins(edges.left, edges.top, edges.right, edges.bottom);
}

WebViewPopup::Margins WebViewPopup::ScreenPointsToMargins(const Rect& screenRect) {
    const glm::ivec2 min = screenRect.Min();
    const glm::ivec2 max = screenRect.Max();
    // Screen y grows upward here, so max.y is the top edge.
    return ScreenPointsToMargins(min.x, max.y, max.x, min.y);
}
