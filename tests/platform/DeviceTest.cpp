/*
 * Checks what the device layer lets out: files with the device identifier must be readable by
 * their owner alone, and only certain addresses may be opened. Both tests start the platform on a
 * temporary folder of their own.
 */
#include <sys/stat.h>

#include "engine/core/TemporaryFolder.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

class DeviceTest : public EngineTest {
protected:
    // The base class owns the engine and would outlive `folder`, so the engine is stopped here,
    // before its folder is deleted.
    ~DeviceTest() override { engine.reset(); }

    TemporaryFolder folder;
};

TEST_F(DeviceTest, TheFilesThatHoldTheDeviceIdAreTheOwnersAlone) {
    // With no mask, the files get exactly the permissions that the game asks for. The mask belongs
    // to the whole process, so it is put back below.
    const mode_t usual = umask(0);
    Platform::Start(folder.Path());
    Preferences::SetString("str_game_state", R"({"DID": ")" + Device::Identifier() + "\"}");
    StepFrames();
    engine.reset();
    umask(usual);

    constexpr fs::perms kOwnersAlone = fs::perms::owner_read | fs::perms::owner_write;
    for (const char* name : {"device-id", "preferences.db", "preferences.db-wal"}) {
        const fs::path path = folder.Path() / name;
        // The log may be gone once the engine has closed the database. The other two files must
        // exist, or the comparison fails.
        if (name == std::string_view("preferences.db-wal") && !fs::exists(path)) continue;
        EXPECT_EQ(fs::status(path).permissions(), kOwnersAlone) << name;
    }
}

TEST_F(DeviceTest, OnlyHttpsPagesAndPlainMailAddressesLeaveTheGame) {
    Platform::Start(folder.Path());
    std::vector<std::string> opened;
    Device::AddressOpened().Add(nullptr, [&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {
             "https://example.org/terms?lang=en",
             "mailto:help@example.org",
             "mailto:first.last+games@mail.example.org",
             "mailto:help@example.org?attach=/etc/passwd",
             "mailto:help@example.org?subject=Hi",
             "mailto:help@example.org%3Fattach=/etc/passwd",
             "mailto:help@example.org,other@example.org",
             "mailto:help",
             "mailto:@example.org",
             "http://example.org/",
             "file:///etc/passwd",
             "javascript:alert(1)",
             "",
         }) {
        Device::OpenAddress(address);
    }
    // An exact list: none of the other ten may get through, not even a harmless subject or a
    // question mark written as %3F.
    EXPECT_THAT(opened, ElementsAre("https://example.org/terms?lang=en", "mailto:help@example.org",
                                    "mailto:first.last+games@mail.example.org"));
}

}  // namespace
