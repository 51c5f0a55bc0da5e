#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"
#include "platform/net/Url.h"

struct HttpResponse {
    /// Empty on success. A status of 400 or more is an error, and so is a body that ends early.
    std::string error;
    int status = 0;
    /// Already inflated.
    std::string body;
    bool wasGzipped = false;

    bool IsOk() const { return error.empty(); }
};

struct HttpRequest {
    std::string url;
    bool isPost = false;
    /// Sent with a POST only.
    std::string body{};
    std::map<std::string, std::string> headers{};
    /// For the whole exchange, in real time; 0 is no limit.
    float timeoutSeconds = 0;
    bool acceptsGzip = false;
    /// Fails a reply that does not announce its length.
    bool needsLength = false;

    /// These two run on the transfer's own thread.
    std::function<void(int64_t received, int64_t announced)> onProgress{};
    std::function<void(const HttpResponse&)> onDone{};

    /// A POST of the fields, or a GET when there are none.
    static HttpRequest WithForm(std::string url, const FormFields& form);
};

/// A request under way on a thread of its own, so that no frame waits for the network. Destroying it cancels
/// it.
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

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};
