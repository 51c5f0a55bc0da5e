/*
 * Puts the game's HTTP code in front of servers that redirect, inflate, drip or stay silent, and
 * checks that it stops with an error within set limits of size, time and threads. Post goes
 * through the game's own CallUrl and steps the engine until the callback comes, while Get drives
 * an HttpTransfer directly and reports its error and byte count. The server's list of received
 * requests serves as proof of what was or was not sent.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "foundation/util/Qel_Utill.h"
#include "platform/Settings.h"
#include "support/NetworkTest.h"

using namespace testing;
using Flaw = WebServer::Reply::Flaw;

namespace {

/// Servers that answer as no honest one would: each test shows that the game gives up, soon and cheaply.
class HostileServerTest : public NetworkTest {
protected:
    /// "failed", "no packet", or the packet's code.
    std::string Post(const std::string& url) {
        // The callback writes to this local, so the function must not return before the callback
        // has run. A null packet has two meanings, told apart by isSuccess.
        std::optional<std::string> outcome;
        Qel_Utill::Get()->CallUrl(url, R"({"DID": "device"})", [&](bool isSuccess, const RawPacket* packet) {
            outcome = packet ? std::to_string(packet->returnCode) : isSuccess ? "no packet" : "failed";
        });
        StepUntil([&] { return outcome.has_value(); });
        return *outcome;
    }

    /// The error, and how many bytes came before it.
    std::pair<std::string, int64_t> Get(const std::string& url, const TransferLimits& limits,
                                        bool acceptsGzip = true) {
        int64_t received = 0;
        HttpTransfer transfer({.url = url,
                               .limits = limits,
                               .acceptsGzip = acceptsGzip,
                               .onProgress = [&](int64_t bytes, int64_t) { received = bytes; }});
        // Braces evaluate from left to right: Response waits for the transfer to end, and received
        // is read after that.
        return {transfer.Response().error, received};
    }

    // Linux keeps one entry in this directory for each thread of the process.
    static int Threads() {
        const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
        return static_cast<int>(std::distance(begin(tasks), end(tasks)));
    }

    const std::string kPacket = R"({"returnCode": 0, "data": "{}"})";
};

// Two requests on the server are the two redirecting pages themselves; following the second
// redirect would have made a third. The last post shows that the target does answer, so the
// failures came from the redirects.
TEST_F(HostileServerTest, APostFollowsNoRedirect) {
    WebServer elsewhere;
    elsewhere.On("/api/db/dual_login", {kPacket});
    server.On("/api/db/dual_login", {kPacket});
    server.On("/moved", WebServer::Redirect(elsewhere.Url("/api/db/dual_login")));
    server.On("/moved-here", WebServer::Redirect("/api/db/dual_login"));

    EXPECT_EQ(Post(server.Url("/moved")), "failed");
    EXPECT_EQ(Post(server.Url("/moved-here")), "failed");
    EXPECT_THAT(elsewhere.TakeRequests(), IsEmpty());
    EXPECT_THAT(server.TakeRequests(), SizeIs(2));
    EXPECT_EQ(Post(server.Url("/api/db/dual_login")), "0");
}

TEST_F(HostileServerTest, AGetFollowsARedirectOnThisMachine) {
    WebServer elsewhere;
    elsewhere.On("/page", {"moved"});
    server.On("/old", WebServer::Redirect(elsewhere.Url("/page")));
    HttpTransfer transfer({.url = server.Url("/old")});
    EXPECT_EQ(transfer.Response().body, "moved");
}

// The reply inflates to 64 MiB, more than any of these limits allows. Through CallUrl the same
// refusal arrives as a plain "failed".
TEST_F(HostileServerTest, AnInflatingReplyIsRefusedAtItsLimit) {
    server.On("/bomb", WebServer::Inflating(size_t{64} << 20));
    for (const TransferLimits& limits : {Transfer::kBackendReply, Transfer::kControlFile, Transfer::kBundle,
                                         Transfer::kImage, Transfer::kPage}) {
        const auto [error, received] = Get(server.Url("/bomb"), limits);
        EXPECT_EQ(error, fmt::format("The reply is larger than {} bytes", limits.largestBody));
        EXPECT_LE(received, limits.largestBody);
    }
    EXPECT_EQ(Post(server.Url("/bomb")), "failed");
}

// Both bodies are one byte over the limit. An announced length is refused with 0 bytes received,
// and compression is declined there so that the length is that of the plain body. Without a length
// the excess shows only as the bytes arrive, so no count is checked.
TEST_F(HostileServerTest, AnAnnouncedLengthAboveTheLimitIsRefusedBeforeTheBody) {
    server.On("/large", {std::string(Transfer::kBackendReply.largestBody + 1, ' ')});
    server.On("/chunked",
              {.body = std::string(Transfer::kBackendReply.largestBody + 1, ' '), .flaw = Flaw::NoLength});
    TransferLimits limits = Transfer::kBackendReply;
    limits.totalSeconds = 10;
    EXPECT_THAT(Get(server.Url("/large"), limits, false), Pair(HasSubstr("larger than"), 0));
    EXPECT_THAT(Get(server.Url("/chunked"), limits).first, HasSubstr("larger than"));
}

// Each transfer can be ended soon by one limit alone. The drip has 600 seconds in total but may
// stall for just 1; the stream easily keeps above 1 byte per second, so its 3 seconds in total
// must stop it.
TEST_F(HostileServerTest, ADripIsGivenUpByTheLowSpeedLimitAndAFastOneByTheTotalTime) {
    server.On("/drip", {.body = "x", .flaw = Flaw::Drip});
    server.On("/stream", {.body = std::string(1000, 'x'), .flaw = Flaw::Drip});
    const TransferLimits slow{.largestBody = Transfer::kMiB, .totalSeconds = 600, .stallSeconds = 1};
    const TransferLimits endless{
        .largestBody = Transfer::kMiB, .totalSeconds = 3, .slowestBytesPerSecond = 1};

    const auto [slowError, slowBytes] = Get(server.Url("/drip"), slow);
    EXPECT_THAT(slowError, HasSubstr("Timeout"));
    EXPECT_LT(slowBytes, 10);
    const auto [longError, longBytes] = Get(server.Url("/stream"), endless);
    EXPECT_THAT(longError, HasSubstr("Timeout"));
    EXPECT_LT(longBytes, 10'000);
}

TEST_F(HostileServerTest, TheAddressEchoDoesNotWaitForADrip) {
    server.On("/ip", {.body = "<", .flaw = Flaw::Drip});
    Settings::Set("ip_echo_url", server.Url("/ip"));
    std::optional<std::string> answer;
    Qel_Utill::Get()->GetIP([&](const std::string& address) { answer = address; });
    StepUntil([&] { return answer.has_value(); });
    EXPECT_EQ(answer, "");
}

// The server holds its replies back for an hour, so the 30 downloads are open together, yet the
// process may gain at most one thread.
TEST_F(HostileServerTest, ServersThatNeverAnswerShareOneThread) {
    server.On("/silent", {.delaySeconds = 3600});
    const int before = Threads();
    for (int visit = 0; visit < 30; ++visit)
        Qel_Utill::Get()->DownLoadText(server.Url("/silent"), [](bool, const std::string&) {});
    // Once a request has arrived, a transfer is really under way, and the check after Restart
    // means something.
    StepUntil([&] { return !server.TakeRequests().empty(); });
    ASSERT_TRUE(HttpTransfer::IsAnyUnderWay());
    EXPECT_LE(Threads(), before + 1);
    Restart();
    EXPECT_FALSE(HttpTransfer::IsAnyUnderWay());
}

TEST_F(HostileServerTest, PlainHttpGoesNowhereButThisMachine) {
    // The server stands in as a proxy: a request in the clear that left the machine would reach it.
    const auto proxy = server.ProxyUrl();
    setenv("http_proxy", proxy.c_str(), 1);
    setenv("no_proxy", "", 1);
    const auto [error, received] = Get("http://sheet.example.org/exec?pass=secret", Transfer::kPage);
    // The environment belongs to the whole process, so a proxy left set would catch the requests
    // of later tests.
    unsetenv("http_proxy");
    unsetenv("no_proxy");
    EXPECT_EQ(error, "Only HTTPS may be used, or HTTP to this machine");
    EXPECT_THAT(server.TakeRequests(), IsEmpty());

    // What stands before an @ is user information, so the first host is example.org; the second is
    // a name that merely begins with 127.
    for (const char* url :
         {"http://127.0.0.1:80@example.org/", "http://127.example.org/", "https://example.org/"})
        EXPECT_FALSE(Url::IsOnThisMachine(url)) << url;
    for (const char* url :
         {"http://127.0.0.1:8080/a", "http://localhost/", "http://[::1]:9/", "http://127.0.0.2/"})
        EXPECT_TRUE(Url::IsOnThisMachine(url)) << url;
}

}  // namespace
