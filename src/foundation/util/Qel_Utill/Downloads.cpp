/*
 * Fetches web content, either in the background or while the caller waits, and maps a URL to its
 * file in the download cache. GetWebContentAsync does the background work: it puts a transfer into
 * the shared list, which keeps it alive, and connects it to a progress report and the caller's
 * callbacks. GetWebText only wraps that call to trim the result. GetWebContent uses a transfer of
 * its own and leaves the list alone.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "foundation/util/Qel_Utill.h"
#include "platform/Completion.h"
#include "platform/Folders.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"

namespace {

constexpr int64_t kBytesPerReport = 256;

/// Nobody else holds a streamed download. Those still under way when the game ends are cancelled.
Global<std::list<HttpTransfer>> downloads;

/// Reports 0, then every 256 bytes, then 1.
class ProgressReport {
public:
    explicit ProgressReport(std::function<void(float)> onProgress) : onProgress_(std::move(onProgress)) {}

    // Climbs in steps, so one large arrival can cause several reports. With 600 bytes announced,
    // 300 received report 256/600; once all 600 are in, 512/600 and 600/600 follow, the last step
    // being shorter. An announced length of 0 skips the loop and so the division.
    void Reach(int64_t received, int64_t announced) {
        if (!std::exchange(hasBegun_, true)) CallIfSet(onProgress_, 0.0f);
        while (reported_ < announced && std::min(reported_ + kBytesPerReport, announced) <= received) {
            reported_ = std::min(reported_ + kBytesPerReport, announced);
            CallIfSet(onProgress_, static_cast<float>(static_cast<double>(reported_) / announced));
        }
    }
    void Finish() {
        // Sends the opening 0 if no progress has come in yet, so that 1 is never the first report.
        Reach(0, 0);
        CallIfSet(onProgress_, 1.0f);
    }

private:
    std::function<void(float)> onProgress_;
    int64_t reported_ = 0;
    bool hasBegun_ = false;
};

}  // namespace

void Qel_Utill::GetWebContentAsync(std::string url, BytesReceiver onResult,
                                   std::function<void(float)> onProgress, TextReceiver onError,
                                   std::string id) {
    if (!Url::IsWeb(url)) return CallIfSet(onError, "The address is not a web address");
    // Shared, because the progress handler and the completion handler both use it after this
    // function has returned.
    const auto report = std::make_shared<ProgressReport>(std::move(onProgress));
    const auto finish = [report, onResult, onError, id](const HttpResponse& response) {
        if (!response.IsOk()) return CallIfSet(onError, response.error);
        report->Finish();
        CallIfSet(onResult, response.body, id);
    };
    // Finished transfers stay in the list until the next download starts. Being a list, it leaves
    // the running transfers at their addresses when others are added or removed.
    downloads->remove_if([](const HttpTransfer& download) { return download.IsDone(); });
    downloads->emplace_back(HttpRequest{.url = std::move(url),
                                        .limits = Transfer::kBundle,
                                        .needsLength = true,
                                        .onProgress = std::bind_front(&ProgressReport::Reach, report),
                                        .onDone = finish});
}

void Qel_Utill::GetWebText(std::string url, TextReceiver onResult, std::function<void(float)> onProgress,
                           TextReceiver onError) {
    const auto asText = [onResult](const std::string& bytes, const std::string&) {
        CallIfSet(onResult, WithoutSurroundingSpace(bytes));
    };
    GetWebContentAsync(std::move(url), asText, std::move(onProgress), std::move(onError));
}

void Qel_Utill::GetWebContent(std::string url, TextReceiver onResult, TextReceiver onError) {
    HttpTransfer transfer({.url = std::move(url), .limits = Transfer::kBundle});
    const HttpResponse& response = transfer.Response();
    Log::Info(fmt::format("HTTP status {}", response.status));
    CallIfSet(response.IsOk() ? onResult : onError, response.IsOk() ? response.body : response.error);
}

std::string Qel_Utill::LocalPathRoot() {
    return (Folders::Cache() / "downloads/").string();
}

std::string Qel_Utill::UrlToLocalPath(std::string_view url) {
    if (url.empty()) return "";
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text is the name.
    // After a trailing slash the name is empty.
    const std::string_view name = url.substr(url.rfind('/') + 1);
    return LocalPathRoot().append(Files::IsPlainName(name) ? name : "");
}

bool Qel_Utill::isHaveDownLoadedFile(std::string_view url) {
    std::error_code ignored;
    // The cache folder is not a regular file, so a URL without a usable name counts as not
    // downloaded. The error code turns a failed lookup into false instead of an exception.
    return std::filesystem::is_regular_file(UrlToLocalPath(url), ignored);
}
