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
        enum class Flaw { None, NoLength, CutShort };

        std::string body{};
        int status = 200;
        double delaySeconds = 0;
        Flaw flaw = Flaw::None;
    };
    /// It runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    /// HTTPS when given a certificate.
    explicit WebServer(const Certificate* certificate = nullptr);
    ~WebServer();

    std::string Url(const std::string& path = "/") const;
    /// An address at which nothing listens.
    static std::string RefusingUrl() { return "http://127.0.0.1:1/"; }

    void On(const std::string& path, Handler handler);
    void On(const std::string& path, Reply reply);
    /// Other paths are files below this folder.
    void Serve(std::filesystem::path folder);

    /// Those since the last call.
    std::vector<Request> TakeRequests();

private:
    struct State;
    std::unique_ptr<State> state_;
};
