#include "platform/net/Http.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "platform/Completion.h"
#include "platform/net/Curl.h"

namespace {

constexpr size_t kLargestBody = size_t{256} << 20;
constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 1000;

std::atomic<int> transfersUnderWay = 0;

}  // namespace

class HttpTransfer::Worker {
public:
    explicit Worker(HttpRequest request) : request_(std::move(request)), curl_(request_.url, "http,https") {
        Configure();
        ++transfersUnderWay;
        thread = std::thread(&Worker::Run, this);
    }

    ~Worker() {
        isCancelled_ = true;
        curl_multi_wakeup(driver_.get());
        if (thread.joinable()) thread.join();
    }

    std::atomic<bool> isDone = false;
    std::atomic<float> progress = 0;
    HttpResponse response;
    std::thread thread;

private:
    void Configure() {
        curl_.Set(
            CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, Worker* self) {
                return self->Receive({bytes, count}) ? count : 0;
            });
        curl_.Set(CURLOPT_WRITEDATA, this);
        curl_.Set(CURLOPT_FAILONERROR, 1L);
        curl_.Set(CURLOPT_TIMEOUT_MS, std::lround(request_.timeoutSeconds * 1000));
        curl_.Set(CURLOPT_FOLLOWLOCATION, 1L);
        curl_.Set(CURLOPT_MAXREDIRS, kMostRedirects);
        curl_.Set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : "http,https");
        if (request_.acceptsGzip) curl_.Set(CURLOPT_ACCEPT_ENCODING, "gzip");
        if (request_.isPost) {
            curl_.Set(CURLOPT_POSTFIELDS, request_.body.c_str());
            curl_.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            // Followed as a GET, a redirect would report success for a body that never arrived.
            curl_.Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
        }

        // A name without a value holds back a header that libcurl would add of itself.
        std::vector<std::string> lines{"Expect:"};
        if (!request_.headers.contains("Content-Type")) lines.emplace_back("Content-Type:");
        for (const auto& [name, value] : request_.headers)
            lines.push_back(fmt::format("{}: {}", name, value));
        curl_.SetList(CURLOPT_HTTPHEADER, lines);
    }

    void Run() {
        const CURLcode result = Perform();
        if (!isCancelled_) {
            Conclude(result);
            CallIfSet(request_.onDone, response);
        }
        isDone = true;
        --transfersUnderWay;
    }

    CURLcode Perform() {
        curl_multi_add_handle(driver_.get(), curl_.Handle());
        int running = 0;
        while (!isCancelled_ && curl_multi_perform(driver_.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(driver_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        const CURLMsg* outcome = curl_multi_info_read(driver_.get(), &running);
        const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(driver_.get(), curl_.Handle());
        return result;
    }

    /// The body grows as it arrives: the announced length is only the server's word.
    bool Receive(std::string_view bytes) {
        if (response.body.size() + bytes.size() > kLargestBody) response.error = "The reply is too large";
        const int64_t announced = CheckedLength();
        if (!response.IsOk()) return false;
        response.body += bytes;
        const auto received = static_cast<int64_t>(response.body.size());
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

    void Conclude(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(curl_.Handle(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        curl_header* encoding = nullptr;
        response.wasGzipped = curl_easy_header(curl_.Handle(), "Content-Encoding", 0, CURLH_HEADER, -1,
                                               &encoding) == CURLHE_OK &&
                              std::string_view(encoding->value) == "gzip";

        if (result == CURLE_OK) {
            CheckedLength();
        } else if (response.IsOk()) {
            response.error = result == CURLE_HTTP_RETURNED_ERROR ? fmt::format("HTTP status {}", status)
                                                                 : Curl::ErrorText(result);
        }
        if (!response.IsOk()) response.body.clear();
    }

    HttpRequest request_;
    Curl curl_;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> driver_{curl_multi_init(), curl_multi_cleanup};
    std::atomic<bool> isCancelled_ = false;
};

HttpRequest HttpRequest::WithForm(std::string url, const FormFields& form) {
    if (form.empty()) return {.url = std::move(url)};
    return {.url = std::move(url),
            .isPost = true,
            .body = Url::Query(form),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}};
}

HttpTransfer::HttpTransfer(HttpRequest request) : worker_(std::make_unique<Worker>(std::move(request))) {}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() const {
    return worker_->isDone;
}

Wait HttpTransfer::Done() const {
    return {.isOver = [this] { return IsDone(); }};
}

float HttpTransfer::Progress() const {
    return worker_->progress;
}

const HttpResponse& HttpTransfer::Response() {
    if (worker_->thread.joinable()) worker_->thread.join();
    return worker_->response;
}

bool HttpTransfer::IsAnyUnderWay() {
    return transfersUnderWay > 0;
}
