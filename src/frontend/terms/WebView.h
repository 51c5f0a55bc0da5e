#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class RichText;
class ScrollView;

/// Shows the headings, paragraphs and links of a page. A link to another packaged document opens here, and
/// one to the web in the player's browser.
class WebView final : public Component {
public:
    /// Carries the address of the page.
    Signal<const std::string&> loaded;
    /// A page's way of speaking to the game: a tapped link "game:<message>".
    Signal<const std::string&> messageReceived;

    /// A view that fills `area`, and moves with it.
    static WebView& Create(SceneObject& area);

    /// A web address, or the name of a file in Resources/Documents. One that cannot be read leaves the view
    /// empty.
    void Load(std::string address);
    bool CanGoBack() const { return position_ > 0; }
    bool CanGoForward() const { return position_ + 1 < history_.size(); }
    void GoBack();
    void GoForward();

    void Describe(Description& d) override;

private:
    void OnLinkClicked(const std::string& target);
    void LoadCurrent();
    Routine Fetch(std::string address);
    void ShowPackaged(const std::string& name);
    void Show(std::string_view html, const std::string& address);

    Ref<ScrollView> scroll_;
    /// Inactive models, of which each block of the page gets a copy.
    Ref<RichText> heading_;
    Ref<RichText> paragraph_;

    std::vector<std::string> history_;
    size_t position_ = 0;
};
