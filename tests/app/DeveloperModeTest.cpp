/*
 * Checks that neither the office's address nor a marked record opens developer mode in a player's
 * build. Each test runs twice, with the build flag off and on, and expects developer mode to
 * follow the flag.
 */
#include "backend/records/UserInfoMgr.h"
#include "devtools/DeveloperPanel.h"
#include "foundation/EditedBuildOption.h"
#include "support/GameTest.h"
#include "support/servers/WebServer.h"

namespace {

constexpr const char* kOffice = "203.0.113.7";

/// An address echo that says what the office's address is, as anyone's can.
struct OfficeEcho {
    OfficeEcho() { server.On("/ip", {fmt::format("<body>Current IP Address: {}</body>", kOffice)}); }

    WebServer server;
};

/// Run as a player's build and as a developer's.
class DeveloperModeTest : public OfficeEcho, public GameTest, public testing::WithParamInterface<bool> {
protected:
    DeveloperModeTest()
        : GameTest({.settings = {"ip_echo_url=" + server.Url("/ip"), fmt::format("office_ip={}", kOffice)}}) {
        EditedBuildOption::isDeveloperBuild = IsDevelopersBuild();
    }

    // The flag is static and would carry over into later tests.
    ~DeveloperModeTest() override { EditedBuildOption::isDeveloperBuild = false; }

    static bool IsDevelopersBuild() { return GetParam(); }
};

TEST_P(DeveloperModeTest, TheOfficesAddressOpensThePanelOnlyInADevelopersBuild) {
    driver->Settle();
    // Shows that the address was really asked for. Otherwise the player's build would pass without
    // having been tempted.
    ASSERT_FALSE(server.TakeRequests().empty());
    EXPECT_EQ(EditedBuildOption::IsDeveloper(), IsDevelopersBuild());
    EXPECT_EQ(DeveloperPanel::Exists(), IsDevelopersBuild());
}

TEST_P(DeveloperModeTest, ARecordMarkedAsADevelopersCountsOnlyInADevelopersBuild) {
    // Starts without the office settings, so only the record can make the difference.
    StartGame({});
    driver->Settle();
    EXPECT_FALSE(EditedBuildOption::IsDeveloper());
    UserInfoMgr::UserInfo().isDeveloper = true;
    EXPECT_EQ(EditedBuildOption::IsDeveloper(), IsDevelopersBuild());
}

INSTANTIATE_TEST_SUITE_P(Builds, DeveloperModeTest, testing::Bool(),
                         [](const auto& build) { return build.param ? "Developers" : "Players"; });

}  // namespace
