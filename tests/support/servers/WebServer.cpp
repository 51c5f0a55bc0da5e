/*
 * Answers GET and POST requests on httplib's threads with the replies that a test has set, and
 * keeps each request for the test to take. A request goes through State::Handle, which gets a
 * Reply from Answer and lets its flaw decide how the body is sent. The test's thread and the
 * server's threads share State under one mutex. The destructor first wakes the replies that are
 * waiting, so that stopping need not sit out their delays.
 */
#include "support/servers/WebServer.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <optional>
#include <utility>

#include <httplib.h>

#include "engine/core/Resources.h"
#include "platform/codecs/Gzip.h"
#include "support/servers/Certificate.h"

struct WebServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::map<std::string, Handler> handlers;
    std::filesystem::path folder;
    std::optional<Reply> otherwise;
    std::vector<Request> requests;

    // A handler for the exact path comes first, then the reply for other paths, then a file below
    // the folder, and else a 404. The mutex is held while a handler runs, so a handler must not
    // call On, Serve or TakeRequests on its own server: it would wait for itself.
    Reply Answer(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        if (const auto found = handlers.find(request.path); found != handlers.end()) {
            Reply reply = found->second(request);
            // Waiting releases the mutex, so other requests are answered during the delay. The
            // request is already recorded by then, so a test can see it before its reply goes out.
            stopping.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds),
                              [this] { return isStopping; });
            return reply;
        }
        if (otherwise) return *otherwise;
        // Without its leading slash the path is relative; joined as it came, an absolute path
        // would replace the folder.
        const auto file = folder.empty() ? std::nullopt : ReadFile(folder / request.path.substr(1));
        return {file.value_or(""), file ? 200 : 404};
    }

    /// Waits, unless the server is stopping.
    bool Pause(double seconds) {
        std::unique_lock lock(mutex);
        return !stopping.wait_for(lock, std::chrono::duration<double>(seconds),
                                  [this] { return isStopping; });
    }

    void Handle(const httplib::Request& in, httplib::Response& out) {
        // Compressing its own, the server would not touch a body of this type.
        const char* type = "application/json";
        const Reply reply =
            Answer({in.method, in.path, in.target, {in.headers.begin(), in.headers.end()}, in.body});
        out.status = reply.status;
        for (const auto& [name, value] : reply.headers) {
            out.set_header(name, value);
            if (name == "Content-Encoding") type = "application/octet-stream";
        }
        if (reply.flaw == Reply::Flaw::None) return out.set_content(reply.body, type);
        if (reply.flaw == Reply::Flaw::Drip) {
            // httplib calls this again and again after Handle has returned, hence the copy of the
            // reply. A failed write or a stopping server gives false, which ends the response.
            return out.set_chunked_content_provider(type, [this, reply](size_t, httplib::DataSink& sink) {
                return sink.write(reply.body.data(), reply.body.size()) && Pause(1);
            });
        }
        if (reply.flaw == Reply::Flaw::CutShort) {
            // It announces a length that no memory could hold, sends the body, and hangs up.
            return out.set_content_provider(size_t{1} << 50, "application/octet-stream",
                                            [reply](size_t, size_t, httplib::DataSink& sink) {
                                                sink.write(reply.body.data(), reply.body.size());
                                                return false;
                                            });
        }
        // Only NoLength is left: the body goes out as one chunk, and done() marks the end that no
        // length announces.
        out.set_chunked_content_provider(type, [reply](size_t, httplib::DataSink& sink) {
            sink.write(reply.body.data(), reply.body.size());
            sink.done();
            return true;
        });
    }
};

WebServer::WebServer(const Certificate* certificate) : state_(std::make_unique<State>()) {
    std::signal(SIGPIPE, SIG_IGN);
    auto& server = state_->server;
    server = certificate
                 ? std::make_unique<httplib::SSLServer>(certificate->x509.get(), certificate->key.get())
                 : std::make_unique<httplib::Server>();
    const httplib::Server::Handler handle = [this](const auto& in, auto& out) { state_->Handle(in, out); };
    server->Get(".*", handle).Post(".*", handle).set_tcp_nodelay(true);
    const int port = server->bind_to_any_port("127.0.0.1");
    state_->origin = (certificate ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    // The reference is to the member of State, so it stays good after the constructor returns. The
    // loop below waits until the server runs, so that the first request finds it.
    state_->listener = std::thread([&] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        // Under the mutex, the change cannot slip in between a waiting thread's check of the flag
        // and its sleep, which would lose the wake-up.
        const std::lock_guard lock(state_->mutex);
        state_->isStopping = true;
    }
    state_->stopping.notify_all();
    state_->server->stop();
    state_->listener.join();
}

WebServer::Reply WebServer::Inflating(size_t size) {
    return {.body = Gzip::Deflate(std::string(size, '\0')), .headers = {{"Content-Encoding", "gzip"}}};
}

std::string WebServer::Url(const std::string& path) const {
    return state_->origin + path;
}

void WebServer::On(const std::string& path, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

void WebServer::On(const std::string& path, Reply reply) {
    On(path, [reply](const Request&) { return reply; });
}

void WebServer::Serve(std::filesystem::path folder) {
    const std::lock_guard lock(state_->mutex);
    state_->folder = std::move(folder);
}

void WebServer::OnOtherPaths(Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->otherwise = std::move(reply);
}

std::vector<WebServer::Request> WebServer::TakeRequests() {
    const std::lock_guard lock(state_->mutex);
    return std::exchange(state_->requests, {});
}
