/*
 * Runs HTTP transfers on one background thread. Making an HttpTransfer configures a Worker around
 * a curl handle and queues it with the TransferDriver, whose thread takes it in, feeds arriving
 * bytes to Receive and, at the end, has the worker conclude its response, call onDone and set
 * isDone. The response belongs to the driver's thread until isDone is set, and to the owner
 * afterwards. Destroying a transfer cancels it and waits until the driver has let go, so the raw
 * worker pointers held there stay valid.
 */
#include "platform/net/Http.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "platform/Completion.h"
#include "platform/net/Curl.h"

namespace {

constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr int kFirstRedirectStatus = 300;
constexpr int kFirstErrorStatus = 400;

// Raised when a worker is made and lowered in Release, which must therefore run once for each
// worker.
std::atomic<int> transfersUnderWay = 0;

long Milliseconds(float seconds) {
    return std::lround(seconds * 1000);
}

/// The schemes that a transfer to this address may use.
const char* ProtocolsFor(const std::string& url) {
    return Url::IsOnThisMachine(url) ? "http,https" : "https";
}

}  // namespace

class HttpTransfer::Worker {
public:
    explicit Worker(HttpRequest request)
        : request_(std::move(request)), curl_(request_.url, ProtocolsFor(request_.url)) {
        Configure();
        ++transfersUnderWay;
    }

    std::atomic<bool> isDone = false;
    std::atomic<float> progress = 0;
    HttpResponse response;

    CURL* Handle() const { return curl_.Handle(); }

    /// On the driver's thread, once the handle has left it. Nothing may destroy the transfer meanwhile.
    void Finish(CURLcode result) {
        // The order matters: the callback needs the finished response, and whoever waits for
        // isDone may rely on the callback having returned.
        Conclude(result);
        CallIfSet(request_.onDone, response);
        Release();
    }
    void Release() {
        --transfersUnderWay;
        // The owner may wake at once, but its destructor still has to get through Cancel, so the
        // worker outlives the notification.
        isDone = true;
        isDone.notify_all();
    }

private:
    void Configure() {
        const TransferLimits& limits = request_.limits;
        curl_.Set(
            CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, Worker* self) {
                // Taking fewer bytes than offered makes libcurl break off the transfer.
                return self->Receive({bytes, count}) ? count : 0;
            });
        curl_.Set(CURLOPT_WRITEDATA, this);
        // Lets the driver find the worker again from a bare handle.
        curl_.Set(CURLOPT_PRIVATE, this);
        // A status of 400 or more ends the transfer as an error instead of delivering its page as
        // the body.
        curl_.Set(CURLOPT_FAILONERROR, 1L);
        curl_.Set(CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalSeconds));
        curl_.Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectSeconds));
        curl_.Set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.slowestBytesPerSecond));
        // libcurl takes whole seconds, and 0 would switch the check off: 0.4 rounds to 0 and is
        // raised to 1.
        curl_.Set(CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(limits.stallSeconds)));
        curl_.Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.largestBody));
        // A connection kept open would outlive the transfer, and tie a server to a client that has moved on.
        curl_.Set(CURLOPT_FORBID_REUSE, 1L);
        if (request_.acceptsGzip) curl_.Set(CURLOPT_ACCEPT_ENCODING, "gzip");
        if (request_.isPost) {
            // A redirect then ends the transfer as a success for libcurl; Conclude turns it into
            // an error.
            curl_.Set(CURLOPT_FOLLOWLOCATION, 0L);
            // libcurl does not copy the body, so request_ must keep it unchanged until the
            // transfer ends.
            curl_.Set(CURLOPT_POSTFIELDS, request_.body.c_str());
            curl_.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        } else {
            curl_.Set(CURLOPT_FOLLOWLOCATION, 1L);
            curl_.Set(CURLOPT_MAXREDIRS, kMostRedirects);
            curl_.Set(CURLOPT_REDIR_PROTOCOLS_STR, ProtocolsFor(request_.url));
            // From this machine, libcurl would follow plain HTTP anywhere: each hop is checked before it is
            // sent.
            curl_.Set(
                CURLOPT_PREREQFUNCTION, +[](Worker* self, char*, char*, int, int) {
                    return self->IsAllowedHop() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
                });
            curl_.Set(CURLOPT_PREREQDATA, this);
        }

        // A name without a value holds back a header that libcurl would add of itself.
        std::vector<std::string> lines{"Expect:"};
        if (!request_.headers.contains("Content-Type")) lines.emplace_back("Content-Type:");
        for (const auto& [name, value] : request_.headers)
            lines.push_back(fmt::format("{}: {}", name, value));
        curl_.SetList(CURLOPT_HTTPHEADER, lines);
    }

    /// The body grows as it arrives, inflated: the announced length is only the server's word.
    bool Receive(std::string_view bytes) {
        // Tested before the bytes are added, so the body never outgrows the limit: with a limit of
        // 100 and 90 held, 20 more are refused, while 10 still fit.
        if (static_cast<int64_t>(response.body.size() + bytes.size()) > request_.limits.largestBody)
            response.error = TooLarge();
        // Comes before the test of IsOk because it can set an error too.
        const int64_t announced = CheckedLength();
        if (!response.IsOk()) return false;
        response.body += bytes;
        const auto received = static_cast<int64_t>(response.body.size());
        // The announced length is that of the compressed reply, so inflated bytes can exceed it:
        // 3000 received of 1000 announced is capped at 1. Without a length, progress stays at 0.
        if (announced > 0) progress = std::min(static_cast<float>(received) / announced, 1.0f);
        CallIfSet(request_.onProgress, received, announced);
        return true;
    }

    int64_t CheckedLength() {
        curl_off_t announced = -1;
        curl_easy_getinfo(curl_.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced < 0 && request_.needsLength) response.error = "contentLength == -1";
        return announced;
    }

    std::string TooLarge() const {
        return fmt::format("The reply is larger than {} bytes", request_.limits.largestBody);
    }

    void Conclude(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(curl_.Handle(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        curl_header* encoding = nullptr;
        // The -1 asks for the last reply, so after redirects the header is that of the final one.
        response.wasGzipped = curl_easy_header(curl_.Handle(), "Content-Encoding", 0, CURLH_HEADER, -1,
                                               &encoding) == CURLHE_OK &&
                              std::string_view(encoding->value) == "gzip";

        if (result == CURLE_OK) {
            // Repeated here because a reply without a body never reaches Receive.
            CheckedLength();
            if (response.status >= kFirstRedirectStatus && response.status < kFirstErrorStatus)
                response.error = fmt::format("HTTP status {}: a redirect, which is not followed", status);
        } else if (response.IsOk()) {
            // An error that is already set, such as a refused hop, says more than libcurl's report
            // of a broken-off transfer, so it is kept.
            response.error = ErrorText(result, status);
        }
        // A failed transfer hands over no partial body.
        if (!response.IsOk()) response.body.clear();
    }

    std::string ErrorText(CURLcode result, long status) const {
        switch (result) {
            case CURLE_HTTP_RETURNED_ERROR: return fmt::format("HTTP status {}", status);
            case CURLE_FILESIZE_EXCEEDED: return TooLarge();
            case CURLE_UNSUPPORTED_PROTOCOL: return "Only HTTPS may be used, or HTTP to this machine";
            default: return Curl::ErrorText(result);
        }
    }

    /// A redirect from this machine may not lead to plain HTTP elsewhere.
    bool IsAllowedHop() {
        const char* next = nullptr;
        curl_easy_getinfo(curl_.Handle(), CURLINFO_EFFECTIVE_URL, &next);
        // The colon matters: "https:" does not start with "http:". Addresses elsewhere begin with
        // HTTPS and are held to it, so a refusal can only follow a redirect.
        if (!next || !std::string_view(next).starts_with("http:") || Url::IsOnThisMachine(next)) return true;
        response.error = "A redirect left for plain HTTP";
        return false;
    }

    // Declared before curl_, which reads the address while it is being made and keeps a pointer to
    // the body.
    HttpRequest request_;
    Curl curl_;
};

namespace {

/// The one thread that drives every transfer, through one libcurl multi handle. It ends when it has nothing
/// left to do, and starts again with the next transfer.
class TransferDriver {
public:
    static TransferDriver& Get() {
        // Never destroyed, so that a transfer that outlives the statics can still be cancelled at exit.
        static auto* const driver = new TransferDriver;
        return *driver;
    }

    void Add(HttpTransfer::Worker* worker) {
        std::thread finished;
        {
            const std::lock_guard lock(mutex_);
            arriving_.push_back(worker);
            if (!isRunning_) {
                isRunning_ = true;
                // A previous thread that has cleared isRunning_ is about to end or has ended; it
                // is taken out here and joined below, outside the lock. A callback on the driver's
                // thread finds isRunning_ still true, so it never joins itself.
                finished = std::exchange(thread_, std::thread(&TransferDriver::Run, this));
            }
        }
        // Cuts the driver's poll short, so a new transfer need not wait for up to a second.
        curl_multi_wakeup(multi_.get());
        if (finished.joinable()) finished.join();
    }

    /// Returns once the driver no longer holds the worker.
    void Cancel(HttpTransfer::Worker* worker) {
        std::unique_lock lock(mutex_);
        // The driver has not taken it in yet, so its handle is in no multi handle and can be
        // released from this thread.
        if (std::erase(arriving_, worker) > 0) return worker->Release();
        // On the driver's own thread, as when one transfer's onDone destroys another, waiting
        // would never end, so the worker is dropped directly.
        if (active_.contains(worker) && std::this_thread::get_id() == thread_.get_id()) return Drop(worker);
        if (active_.contains(worker)) {
            // Another thread may not touch a handle that is being driven; it leaves a request,
            // which TakeChanges carries out.
            leaving_.push_back(worker);
            curl_multi_wakeup(multi_.get());
        }
        // A worker that has finished is in neither place, so this returns at once. inHand_ covers
        // the time when it has left active_ but its callback still runs.
        changed_.wait(lock, [&] { return !active_.contains(worker) && inHand_ != worker; });
    }

private:
    TransferDriver() = default;

    void Run() {
        for (;;) {
            if (!TakeChanges()) return;
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &running)) {
                // Removing the handle invalidates the message, so its fields are passed on by
                // value.
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            }
            // Also waits when no transfer is left, so one that follows within the second finds the
            // thread still running.
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    /// False when nothing is left to drive, and the thread is to end.
    bool TakeChanges() {
        const std::lock_guard lock(mutex_);
        for (HttpTransfer::Worker* worker : std::exchange(arriving_, {})) {
            curl_multi_add_handle(multi_.get(), worker->Handle());
            active_.insert(worker);
        }
        for (HttpTransfer::Worker* worker : std::exchange(leaving_, {})) Drop(worker);
        changed_.notify_all();
        // Decided under the lock that Add takes, so no worker can be queued with a thread that has
        // already chosen to end.
        if (active_.empty()) isRunning_ = false;
        return isRunning_;
    }

    // The caller must hold the lock. The worker is marked as done without its onDone being called.
    void Drop(HttpTransfer::Worker* worker) {
        curl_multi_remove_handle(multi_.get(), worker->Handle());
        active_.erase(worker);
        worker->Release();
    }

    void Finish(CURL* handle, CURLcode result) {
        HttpTransfer::Worker* worker = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &worker);
        curl_multi_remove_handle(multi_.get(), handle);
        {
            const std::lock_guard lock(mutex_);
            active_.erase(worker);
            // Another thread may have asked to cancel it meanwhile; left in the list, it would be
            // dropped and released a second time.
            std::erase(leaving_, worker);
            // Set under the same lock that takes it out of active_, so Cancel sees no gap between
            // the two.
            inHand_ = worker;
        }
        // Outside the lock, because onDone may start or destroy other transfers, which need it.
        worker->Finish(result);
        const std::lock_guard lock(mutex_);
        inHand_ = nullptr;
        // From here on a waiting Cancel can return and the worker be freed, so it is not touched
        // again.
        changed_.notify_all();
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    bool isRunning_ = false;
    std::vector<HttpTransfer::Worker*> arriving_;
    std::vector<HttpTransfer::Worker*> leaving_;
    std::set<HttpTransfer::Worker*> active_;
    /// The worker whose completion is being told, outside the lock.
    HttpTransfer::Worker* inHand_ = nullptr;
};

}  // namespace

HttpRequest HttpRequest::WithForm(std::string url, const FormFields& form, const TransferLimits& limits) {
    // Without fields this stays a plain GET.
    if (form.empty()) return {.url = std::move(url), .limits = limits};
    return {.url = std::move(url),
            .limits = limits,
            .isPost = true,
            .body = Url::Query(form),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}};
}

HttpTransfer::HttpTransfer(HttpRequest request) : worker_(std::make_unique<Worker>(std::move(request))) {
    TransferDriver::Get().Add(worker_.get());
}

HttpTransfer::~HttpTransfer() {
    // Also when it is done: its completion may still be under way.
    TransferDriver::Get().Cancel(worker_.get());
}

bool HttpTransfer::IsDone() const {
    return worker_->isDone;
}

Wait HttpTransfer::Done() const {
    // Holds a pointer to this transfer, which must outlive the Wait.
    return {.isOver = [this] { return IsDone(); }};
}

float HttpTransfer::Progress() const {
    return worker_->progress;
}

const HttpResponse& HttpTransfer::Response() {
    // Blocks until the driver has released the worker; only then may another thread read the
    // response.
    worker_->isDone.wait(false);
    return worker_->response;
}

bool HttpTransfer::IsAnyUnderWay() {
    // Still true while an onDone runs, since the count falls after it.
    return transfersUnderWay > 0;
}
