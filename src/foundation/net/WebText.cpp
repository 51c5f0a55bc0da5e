/*
 * Fetches text over HTTP as a routine and reports the outcome through a callback.
 */
#include "foundation/net/WebText.h"

#include <algorithm>

#include "platform/Completion.h"
#include "platform/net/Http.h"

Routine FetchWebText(std::string url, FormFields form, TextHandler onLoad) {
    if (url.empty()) {
        // Waits a frame, so that this failure too arrives later.
        co_await NextFrame();
        co_return CallIfSet(onLoad, false, kNoAddressError);
    }
    HttpTransfer transfer(HttpRequest::WithForm(url, form));
    co_await transfer.Done();
    const HttpResponse& response = transfer.Response();
    CallIfSet(onLoad, response.IsOk(),
              response.IsOk() ? WithoutSurroundingSpace(response.body) : response.error);
}

std::string WithoutSurroundingSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    // For blank text the search gives `npos`, cut to the size here; below, `npos + 1` wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(kSpace) + 1));
}
