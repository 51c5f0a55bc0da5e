/*
 * Loads a page from the web or from the packaged documents and lays its blocks out as lines in a
 * scroll view. Load, GoBack and GoForward update the history and then call LoadCurrent, which
 * clears the view and picks Fetch or ShowPackaged. A page that was read goes on to Show, which
 * fires loaded once the lines are in place. A tapped link arrives in OnLinkClicked and may start
 * the round again.
 */
#include "frontend/terms/WebView.h"

#include "engine/core/Resources.h"
#include "engine/data/Template.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ui/RichText.h"
#include "foundation/util/Qel_Utill.h"
#include "frontend/terms/PageBlocks.h"
#include "platform/Device.h"
#include "platform/Folders.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"

REGISTER_COMPONENT(WebView);

namespace {

constexpr std::string_view kMessageScheme = "game:";
constexpr int kFirstErrorStatus = 400;

std::string EscapeSpaces(std::string_view address) {
    std::string escaped;
    for (const char c : address) escaped += c == ' ' ? std::string("%20") : std::string(1, c);
    return escaped;
}

}  // namespace

void WebView::Describe(Description& d) {
    d.Field("scroll", scroll_);
    d.Field("heading", heading_);
    d.Field("paragraph", paragraph_);
    d.Handler("OnLinkClicked", this, &WebView::OnLinkClicked);
}

WebView& WebView::Create(SceneObject& area) {
    return Template("Prefabs/WebView").Instantiate<WebView>(&area);
}

void WebView::Load(std::string address) {
    // Drops the pages ahead of the current one: with A, B, C and position_ at B, loading D leaves
    // A, B, D. An empty history is skipped, or resize would add a blank entry.
    if (!history_.empty()) history_.resize(position_ + 1);
    position_ = history_.size();
    history_.push_back(std::move(address));
    LoadCurrent();
}

void WebView::GoBack() {
    if (!CanGoBack()) return;
    --position_;
    LoadCurrent();
}

void WebView::GoForward() {
    if (!CanGoForward()) return;
    ++position_;
    LoadCurrent();
}

void WebView::OnLinkClicked(const std::string& target) {
    // Tested first, because this scheme holds a colon too and would otherwise be handed to the
    // device.
    if (target.starts_with(kMessageScheme)) {
        const std::string message = target.substr(kMessageScheme.size());
        Qel::LogFormat("CallFromJS[{0}]", message);
        messageReceived.Invoke(message);
    } else if (target.find(':') != std::string::npos) {
        Device::OpenAddress(target);
    } else {
        Load(target);
    }
}

void WebView::LoadCurrent() {
    // Stops a fetch still under way, whose late answer would add its lines to the new page.
    StopAllRoutines();
    Qel_Utill::DestroyImmediateAllChild(*scroll_->content);
    const std::string address = history_[position_];
    if (address.starts_with("http")) {
        StartRoutine(Fetch(EscapeSpaces(address)));
    } else {
        ShowPackaged(address);
    }
}

Routine WebView::Fetch(std::string address) {
    Qel::Log(address);
    HttpTransfer transfer({.url = address, .limits = Transfer::kPage});
    co_await transfer.Done();
    const HttpResponse& response = transfer.Response();
    // Only a good answer leads to loaded being fired. Either kind of failure is just logged.
    if (response.IsOk()) {
        Show(response.body, address);
    } else if (response.status >= kFirstErrorStatus) {
        Qel::LogWarningFormat("CallOnHttpError[{0}]", response.status);
    } else {
        Qel::LogWarningFormat("CallOnError[{0}]", response.error);
    }
}

void WebView::ShowPackaged(const std::string& name) {
    const auto html = Files::IsPlainName(name) ? Resources::Read("Documents/" + name) : std::nullopt;
    if (!html) return Qel::LogWarningFormat("CallOnError[{0}]", name);

    // The player keeps a copy of what was shown, beside the save.
    const std::filesystem::path copy = Folders::Data() / name;
    // Failing to write the copy is logged, and the page is still shown.
    try {
        Files::WriteAtomically(copy, *html);
    } catch (const std::system_error& error) {
        Qel::LogWarning(error.what());
    }
    // The address still ends in the file name, by which LegalDocument::Showing knows the document.
    Show(*html, "file://" + EscapeSpaces(copy.string()));
}

void WebView::Show(std::string_view html, const std::string& address) {
    for (const PageBlock& block : ReadPageBlocks(html)) {
        SceneObject& line = Clone((block.isHeading ? heading_ : paragraph_)->Object(), scroll_->content);
        auto& label = *line.GetComponent<RichText>();
        label.SetText(block.text);
        // The width is kept and the height follows from the text, so the text must be set first.
        const float width = line.Size().x;
        line.SetSize({width, label.PreferredSize(width).y});
        line.SetActive(true);
    }
    scroll_->SetFraction(1);
    loaded.Invoke(address);
}
