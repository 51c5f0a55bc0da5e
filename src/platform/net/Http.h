#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"
#include "platform/net/Url.h"

struct HttpResponse {
    /// Empty on success. A status of 400 or more is an error, and so are a body that ends early, a redirect
    /// that is not followed, and every limit below.
    std::string error;
    int status = 0;
    /// Already inflated.
    std::string body;
    bool wasGzipped = false;

    bool IsOk() const { return error.empty(); }
};

/// What one transfer may take. A server that answers slowly, or with more than was asked for, only costs a
/// failed transfer.
struct TransferLimits {
    /// Counted as the body arrives, after inflating; an announced length above it is refused at once.
    int64_t largestBody = 0;
    /// For the whole exchange, in real time.
    float totalSeconds = 0;
    float connectSeconds = 10;
    /// A transfer that brings fewer than `slowestBytesPerSecond` for this long on end is given up.
    float stallSeconds = 10;
    int64_t slowestBytesPerSecond = 100;
};

/// The limits of each kind of transfer.
namespace Transfer {

inline constexpr int64_t kKiB = 1024;
inline constexpr int64_t kMiB = 1024 * kKiB;

/// A backend operation, a sign-in or the companion service: a record and the live-ops configuration.
inline constexpr TransferLimits kBackendReply{
    .largestBody = 1 * kMiB, .totalSeconds = 2, .connectSeconds = 2, .stallSeconds = 2};
/// The list of content bundles.
inline constexpr TransferLimits kControlFile{.largestBody = 64 * kKiB, .totalSeconds = 20};
/// A content bundle, or a file for the download cache.
inline constexpr TransferLimits kBundle{.largestBody = 16 * kMiB, .totalSeconds = 300};
inline constexpr TransferLimits kImage{.largestBody = 8 * kMiB, .totalSeconds = 30};
/// A text: the address echo, the statistics sheet, a page of the web view.
inline constexpr TransferLimits kPage{.largestBody = 1 * kMiB, .totalSeconds = 20};

}  // namespace Transfer

struct HttpRequest {
    std::string url;
    TransferLimits limits = Transfer::kPage;
    /// A POST follows no redirect: its body may carry the account's credential, and a redirect is a failed
    /// call. A GET follows a few, over HTTPS only.
    bool isPost = false;
    /// Sent with a POST only.
    std::string body{};
    std::map<std::string, std::string> headers{};
    bool acceptsGzip = false;
    /// Fails a reply that does not announce its length.
    bool needsLength = false;

    /// These two run on the thread that drives every transfer; they must be quick.
    std::function<void(int64_t received, int64_t announced)> onProgress{};
    std::function<void(const HttpResponse&)> onDone{};

    /// A POST of the fields, or a GET when there are none.
    static HttpRequest WithForm(std::string url, const FormFields& form,
                                const TransferLimits& limits = Transfer::kPage);
};

/// A request under way, so that no frame waits for the network. All of them share one thread, however many
/// there are and however long their servers take. Only HTTPS leaves this machine. Destroying it cancels it.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();

    bool IsDone() const;
    /// For a routine to `co_await`; at least one frame passes.
    Wait Done() const;
    /// From 0 to 1; it stays at 0 while the length is unknown.
    float Progress() const;
    /// Holds up the caller until the transfer is done.
    const HttpResponse& Response();

    /// Whether any real request is under way. A simulated clock must not outrun one.
    static bool IsAnyUnderWay();

    class Worker;

private:
    std::unique_ptr<Worker> worker_;
};
