#include <zlib.h>

#include "support/NetworkTest.h"

using namespace testing;

namespace {

/// Where a transfer may be sent on by its server, and what it may bring back on the way.
class HostileRedirectTest : public NetworkTest {
protected:
    /// The same server, under a name that reaches it but is not this machine's: plain HTTP must not go there.
    static std::string Elsewhere(const WebServer& target, const std::string& path) {
        std::string url = target.Url(path);
        const std::string loopback = "127.0.0.1";
        return url.replace(url.find(loopback), loopback.size(), "0.0.0.0");
    }
};

TEST_F(HostileRedirectTest, NoRedirectTakesPlainHttpOffThisMachine) {
    WebServer elsewhere;
    elsewhere.OnOtherPaths({"reached"});
    for (const int status : {301, 302, 303, 307, 308}) {
        server.On("/moved",
                  {.status = status, .headers = {{"Location", Elsewhere(elsewhere, "/exec?pass=secret")}}});
        for (const bool isPost : {false, true}) {
            HttpTransfer transfer({.url = server.Url("/moved"), .isPost = isPost, .body = "DID=device"});
            EXPECT_THAT(transfer.Response().error, HasSubstr("redirect")) << status;
        }
    }
    EXPECT_EQ(elsewhere.TakeRequests().size(), 0);
}

TEST_F(HostileRedirectTest, ADeflatedBombIsCountedAsItInflates) {
    const std::string zeros(size_t{64} << 20, '\0');
    uLongf size = compressBound(zeros.size());
    std::string deflated(size, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(deflated.data()), &size,
                       reinterpret_cast<const Bytef*>(zeros.data()), zeros.size()),
              Z_OK);
    deflated.resize(size);
    server.On("/bomb", {.body = deflated, .headers = {{"Content-Encoding", "deflate"}}});
    HttpTransfer transfer({.url = server.Url("/bomb"), .limits = Transfer::kImage, .acceptsGzip = true});
    EXPECT_EQ(transfer.Response().error,
              fmt::format("The reply is larger than {} bytes", Transfer::kImage.largestBody));
}

TEST(LoopbackAddressTest, OnlyAnAddressThatCannotBeLookedUpElsewhereIsThisMachine) {
    // Names that look like loopback numbers but are asked of the name service, which may answer anything.
    for (const char* url :
         {"http://127.1.2.3.4/", "http://127.0.0.1./", "http://127.0.0.1.5/", "http://127..1/",
          "http://localhost.example.org/", "http://127.0.0.1%2f@example.org/"})
        EXPECT_FALSE(Url::IsOnThisMachine(url)) << url;
    for (const char* url : {"http://2130706433/", "http://127.1/", "http://0x7f.1/", "http://[0:0::1]/",
                            "http://127.0.0.1?@example.org/"})
        EXPECT_TRUE(Url::IsOnThisMachine(url)) << url;
}

}  // namespace
