/*
 * Checks that an identifier file left readable by everyone keeps its content but loses the extra
 * permissions when the platform starts.
 */
#include <fstream>

#include "engine/core/TemporaryFolder.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

class KeptIdentifierTest : public EngineTest {
protected:
    // Stops the engine while its folder still exists, since members go before the base class.
    ~KeptIdentifierTest() override { engine.reset(); }

    TemporaryFolder folder;
};

TEST_F(KeptIdentifierTest, AnIdentifierWrittenReadableByAllIsKeptFromOtherUsersFromNowOn) {
    const std::string identifier(32, 'a');
    const fs::path path = folder.Path() / "device-id";
    std::ofstream(path) << identifier;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    Platform::Start(folder.Path());
    // The old identifier must be kept; a new one would make this a different device.
    EXPECT_EQ(Device::Identifier(), identifier);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
