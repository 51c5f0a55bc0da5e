#include <filesystem>

#include "backend/records/UserInfoMgr.h"
#include "platform/Preferences.h"
#include "support/NetworkTest.h"

namespace fs = std::filesystem;

namespace {

class LostProgressTest : public NetworkTest {};

/// A store without its second copy (as the first start after an update may find it) that has lost the rows
/// holding the progress.
TEST_F(LostProgressTest, AStoreThatLostTheProgressSaysSo) {
    UserInfoMgr::UserInfo().next_level = 30;
    UserInfoMgr::saveLocal();
    Restart();
    fs::remove(data.Path() / "preferences.db.copy");
    constexpr uintmax_t kFirstPage = 4096;
    fs::resize_file(data.Path() / "preferences.db", kFirstPage);

    Preferences::Open(data.Path());
    UserInfoMgr::initialize();
    UserInfoMgr::loadLocal();
    EXPECT_EQ(UserInfoMgr::UserInfo().next_level, 1);
    EXPECT_EQ(Preferences::TakeTrouble(), Preferences::Trouble::Lost);
}

}  // namespace
