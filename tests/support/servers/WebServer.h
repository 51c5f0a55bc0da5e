#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Certificate;

/// A real web server on a free port of loopback, which keeps what it is asked. Replies are gzipped for those
/// who accept it.
class WebServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path and query as they were sent.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        /// `Drip` sends the body once a second, for ever, without a length.
        enum class Flaw { None, NoLength, CutShort, Drip };

        std::string body{};
        int status = 200;
        double delaySeconds = 0;
        Flaw flaw = Flaw::None;
        /// With a "Content-Encoding", the body is sent as it stands.
        std::map<std::string, std::string> headers{};
    };
    /// A redirect to that address.
    static Reply Redirect(const std::string& url) { return {.status = 302, .headers = {{"Location", url}}}; }
    /// A gzipped body that inflates to `size` bytes.
    static Reply Inflating(size_t size);
    /// It runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    /// HTTPS when given a certificate.
    explicit WebServer(const Certificate* certificate = nullptr);
    ~WebServer();

    std::string Url(const std::string& path = "/") const;
    /// The address at which this server also answers as a proxy for plain HTTP.
    std::string ProxyUrl() const { return Url(""); }
    /// An address at which nothing listens.
    static std::string RefusingUrl() { return "http://127.0.0.1:1/"; }

    void On(const std::string& path, Handler handler);
    void On(const std::string& path, Reply reply);
    /// Other paths are files below this folder.
    void Serve(std::filesystem::path folder);
    /// Or else all get this reply.
    void OnOtherPaths(Reply reply);

    /// Those since the last call.
    std::vector<Request> TakeRequests();

private:
    struct State;
    std::unique_ptr<State> state_;
};
