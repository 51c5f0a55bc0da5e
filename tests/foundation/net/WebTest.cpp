/*
 * Checks the game's web helpers against local servers: packets, streamed downloads, texts, images,
 * the public address, cache paths and the log mail. Requests report through callbacks during later
 * frames, so the helpers step the engine until an answer has come or the requests have finished,
 * and only then look at what was collected. The mail is different: it is sent within the call, and
 * a failure is thrown.
 */
#include "engine/graphics/Texture.h"
#include "foundation/util/Qel_Utill.h"
#include "platform/Settings.h"
#include "platform/codecs/Base64.h"
#include "support/NetworkTest.h"
#include "support/servers/Certificate.h"
#include "support/servers/MailServer.h"

using namespace testing;
using Flaw = WebServer::Reply::Flaw;

namespace {

class WebTest : public NetworkTest {
protected:
    /// "failed", "no packet", or the packet's code and data.
    std::string Call(const std::string& url, const std::string& json = "{}",
                     Qel_Utill::HeaderSetter headers = {}, bool isPost = true, bool isCompress = false) {
        std::string outcome;
        const auto hear = [&](bool isSuccess, const RawPacket* packet) {
            outcome = packet      ? fmt::format("{} {}", packet->returnCode, packet->data)
                      : isSuccess ? "no packet"
                                  : "failed";
        };
        // The callback refers to the local outcome and must not run before CallUrl returns; it is
        // expected in the frames that StepUntil runs.
        Qel_Utill::Get()->CallUrl(url, json, hear, headers, isPost, isCompress);
        EXPECT_EQ(outcome, "");
        StepUntil([&] { return !outcome.empty(); });
        return outcome;
    }

    struct Download {
        std::vector<float> progress;
        std::vector<std::string> results;
        std::vector<std::string> errors;
    };
    Download Stream(const std::string& url) {
        Download download;
        Qel_Utill::GetWebContentAsync(
            url,
            [&](const std::string& bytes, const std::string& id) { download.results.push_back(id + bytes); },
            [&](float progress) { download.progress.push_back(progress); },
            [&](const std::string& error) { download.errors.push_back(error); }, "id:");
        // The callbacks hold references to download, so they must all be done before it is
        // returned.
        FinishRequests();
        return download;
    }

    // The null message and the unknown field are there to be tolerated: a packet is still read as
    // "7 hello".
    const std::string kPacket = R"({"returnCode": 7, "data": "hello", "errorMessage": null, "extra": 1})";
};

// JSON without a returnCode counts as success without a packet, but a returnCode of the wrong type
// is a failure. A valid packet does not help if the status is 404 or the body breaks off.
TEST_F(WebTest, RepliesAreReadAsPackets) {
    const std::pair<WebServer::Reply, const char*> cases[] = {
        {{kPacket}, "7 hello"},
        {{""}, "no packet"},
        {{R"({"message": "from a proxy"})"}, "no packet"},
        {{"<html>"}, "failed"},
        {{R"({"returnCode": "0"})"}, "failed"},
        {{kPacket, 404}, "failed"},
        {{.body = kPacket, .flaw = Flaw::CutShort}, "failed"},
    };
    for (const auto& [reply, expected] : cases) {
        server.On("/op", reply);
        EXPECT_EQ(Call(server.Url("/op")), expected) << reply.body;
    }
    EXPECT_EQ(Call("file:///etc/passwd"), "failed");
}

TEST_F(WebTest, MethodBodyAndHeadersFollowTheArguments) {
    server.On("/op", {kPacket});
    // This lets the game's diagnostic lines through to logged, where the last expectation looks
    // for the body.
    Qel::SetLog(true);
    Call(server.Url("/op"), "posted");
    Call(server.Url("/op"), "dropped", {}, false);
    Call(
        server.Url("/op"), "secret", [](HttpRequest& request) { request.headers["X-Own"] = "1"; }, true,
        true);

    auto requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method + requests[0].body + requests[0].headers["Content-Type"],
              "POSTpostedapplication/json");
    // Method, body and type are joined into one string, so with nothing between GET and the type
    // it is clear that "dropped" was not sent.
    EXPECT_EQ(requests[1].method + requests[1].body + requests[1].headers["Content-Type"],
              "GETapplication/json");
    EXPECT_THAT(requests[0].headers, Not(Contains(Key("Accept-Encoding"))));
    EXPECT_THAT(requests[2].headers,
                AllOf(Contains(Pair("X-Own", "1")), Contains(Pair("Accept-Encoding", "gzip")),
                      Not(Contains(Key("Content-Type")))));
    // The plain post is logged with its body, the compressed one is not.
    EXPECT_THAT(logged, AllOf(Contains("Send body : posted"), Not(Contains(HasSubstr("secret")))));
}

// wasGzipped shows that the server did compress its reply; the call then has to read the same
// packet as from a plain one.
TEST_F(WebTest, AGzippedReplyIsInflatedOnce) {
    server.On("/op", {kPacket});
    HttpTransfer transfer({.url = server.Url("/op"), .acceptsGzip = true});
    EXPECT_TRUE(transfer.Response().wasGzipped);
    EXPECT_EQ(Call(server.Url("/op"), "{}", {}, true, true), "7 hello");
}

// Restart must drop both transfers without a word to their callbacks, each of which would fail the
// test. Waiting for a request first makes sure there is something to drop.
TEST_F(WebTest, QuittingDoesNotWaitForASilentServer) {
    server.On("/slow", {.delaySeconds = 3600});
    Qel_Utill::Get()->DownLoadText(server.Url("/slow"), [](bool, const std::string&) { ADD_FAILURE(); });
    Qel_Utill::GetWebText(server.Url("/slow"), {}, {}, [](const std::string&) { ADD_FAILURE(); });
    StepUntil([&] { return !server.TakeRequests().empty(); });
    Restart();
    EXPECT_FALSE(HttpTransfer::IsAnyUnderWay());
}

TEST_F(WebTest, AStreamedDownloadEndsInOneResultOrOneError) {
    const std::string body(1000, 'x');
    server.On("/whole", {body});
    server.On("/empty", {""});
    server.On("/cut", {.body = body, .flaw = Flaw::CutShort});
    server.On("/chunked", {.body = body, .flaw = Flaw::NoLength});

    const Download whole = Stream(server.Url("/whole"));
    // Progress moves in blocks of 256 bytes: 256, 512 and 768 of 1000, then the last 232 bring it
    // to 1. The final 1 is reported once more at the end.
    EXPECT_THAT(whole.progress, ElementsAre(0, 0.256f, 0.512f, 0.768f, 1, 1));
    EXPECT_THAT(whole.results, ElementsAre("id:" + body));
    EXPECT_THAT(Stream(server.Url("/empty")).results, ElementsAre("id:"));
    // No length was announced, so the download is refused although the body is whole.
    EXPECT_THAT(Stream(server.Url("/chunked")).errors, ElementsAre("contentLength == -1"));
    for (const std::string& url :
         {server.Url("/cut"), server.Url("/missing"), std::string("ftp://127.0.0.1/a")}) {
        const Download failed = Stream(url);
        EXPECT_THAT(failed.results, IsEmpty()) << url;
        EXPECT_THAT(failed.errors, SizeIs(1)) << url;
    }
}

TEST_F(WebTest, TextsFormsAndImagesAreDownloaded) {
    server.On("/echo", [](const WebServer::Request& request) {
        return WebServer::Reply{" \n" + request.body + "\r\n"};
    });
    server.On("/image", {Texture(3, 2).EncodePng()});
    std::string text;
    std::map<int, int> widths;
    // The two images may finish in either order, so results are kept by index; -1 stands for one
    // that could not be loaded.
    const auto hearImage = [&](bool isLoaded, int index, std::shared_ptr<Texture> image) {
        widths[index] = isLoaded ? image->Width() : -1;
    };
    Qel_Utill::Get()->DownLoadText(server.Url("/echo"), {{"b", "x y&é"}, {"a", "1"}},
                                   [&](bool, const std::string& reply) { text = reply; });
    Qel_Utill::Get()->DownLoadImage(1, server.Url("/image"), hearImage);
    Qel_Utill::Get()->DownLoadImage(2, server.Url("/echo"), hearImage);
    FinishRequests();
    // The form keeps the order given, b before a. The space becomes %20, & becomes %26, and é its
    // two UTF-8 bytes, C3 A9. The white space the server put around the body is trimmed.
    EXPECT_EQ(text, "b=x%20y%26%C3%A9&a=1");
    EXPECT_THAT(widths, ElementsAre(Pair(1, 3), Pair(2, -1)));
}

TEST_F(WebTest, ThePublicAddressIsAskedForUntilItIsKnown) {
    std::vector<std::string> answers;
    const auto ask = [&] {
        Qel_Utill::Get()->GetIP([&](const std::string& address) { answers.push_back(address); });
        FinishRequests();
    };
    ask();
    Settings::Set("ip_echo_url", server.Url("/ip"));
    // The closing tag stands before the address and none follows it, so no address is taken and
    // the next call asks again.
    server.On("/ip", {"</body>Current IP Address: cut off"});
    ask();
    server.On("/ip", {"<body>Current IP Address: 203.0.113.7</body>"});
    ask();
    ask();
    EXPECT_THAT(answers, ElementsAre("", "", "203.0.113.7", "203.0.113.7"));
    // Of four calls two reach the server: the first came before the address of the echo was set,
    // and the last is answered from memory.
    EXPECT_THAT(server.TakeRequests(), SizeIs(2));
}

TEST_F(WebTest, AnAddressCannotNameAFileOutsideTheCache) {
    const std::string root = Qel_Utill::LocalPathRoot();
    EXPECT_EQ(Qel_Utill::UrlToLocalPath(""), "");
    EXPECT_EQ(Qel_Utill::UrlToLocalPath("https://host/a/file.txt"), root + "file.txt");
    // Where the last segment is missing or would climb upwards, the path is the cache's root
    // itself, and that must not pass for a downloaded file.
    for (const char* url : {"https://host/", "https://host/..", "https://host/..\\up"}) {
        EXPECT_EQ(Qel_Utill::UrlToLocalPath(url), root);
        EXPECT_FALSE(Qel_Utill::isHaveDownLoadedFile(url));
    }
}

class LogMailTest : public WebTest {
protected:
    void SendThrough(const MailServer& mail) {
        Settings::Set("mail_server", mail.Address());
        Settings::Set("mail_address", "log@example.org");
        Settings::Set("mail_password", "hush");
        // The subject tries to start a header line of its own, and the body holds a lone dot,
        // which would end a message in SMTP. Both must travel as Base64.
        Qel_Utill::SendLogMail("Crash\r\nBcc: x@example.org", "It broke.\r\n.\r\n");
    }

    Certificate certificate;
};

TEST_F(LogMailTest, ItIsSentOverTls) {
    MailServer mail(&certificate);
    // The test's certificate is trusted only because it is named here.
    Settings::Set("ca_file", certificate.File());
    SendThrough(mail);
    const auto& [inTheClear, overTls] = mail.Finish();
    EXPECT_THAT(inTheClear, MatchesRegex("EHLO [^\n]*\nSTARTTLS\r\n"));
    // The login is a zero byte, the 15 characters of the address, another zero byte and the 4 of
    // the password, 21 in all. The length is passed because a C string would end at the first
    // zero.
    EXPECT_THAT(overTls,
                AllOf(HasSubstr(Base64::Encode(std::string("\0log@example.org\0hush", 21))),
                      HasSubstr("MAIL FROM:<log@example.org>"), HasSubstr("RCPT TO:<log@example.org>"),
                      HasSubstr(Base64::Encode("Crash\r\nBcc: x@example.org")),
                      HasSubstr(Base64::Encode("It broke.\r\n.\r\n")), Not(HasSubstr("Bcc:"))));
}

// The first server offers a certificate that no ca_file vouches for, the second offers no TLS.
// Sending must throw before AUTH in both cases.
TEST_F(LogMailTest, ThePasswordGoesToNoServerWithoutTlsOrTrust) {
    for (const Certificate* offered : std::initializer_list<const Certificate*>{&certificate, nullptr}) {
        MailServer mail(offered);
        EXPECT_THROW(SendThrough(mail), std::runtime_error);
        EXPECT_THAT(mail.Finish().inTheClear, AllOf(HasSubstr("EHLO"), Not(HasSubstr("AUTH"))));
        EXPECT_EQ(mail.Finish().overTls, "");
    }
}

}  // namespace
