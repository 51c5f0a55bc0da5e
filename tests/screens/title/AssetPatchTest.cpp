#include "backend/content/ResourceDB.h"
#include "engine/core/TemporaryFolder.h"
#include "foundation/events/QelEventManager.h"
#include "frontend/popups/AssetPatchPopup.h"
#include "support/GameTest.h"

namespace {

/// A hosting site with no control file: the patch cannot begin, and stops for good without a word.
class AssetPatchTest : public GameTest {
protected:
    AssetPatchTest() {
        StartGame({.settings = {"hosting_base=" + (site_.Path() / "missing").string()}});
        driver->Settle();
    }

private:
    TemporaryFolder site_;
};

TEST_F(AssetPatchTest, TheProgressPopupClosesWhenThePatchStopsInSilence) {
    int closings = 0;
    QelEventManager::addEventListener(EventId::kPatchComplete, nullptr, [&closings] { ++closings; });
    // Once as the patch stops, and once after it has stopped, when a new patch is refused.
    for (int opening = 1; opening <= 2; ++opening) {
        AssetPatchPopup::Pop();
        driver->WaitUntil([&] { return closings == opening && OpenPopups().empty(); }, "the popup's close",
                          10);
        EXPECT_FALSE(ResourceDB::IsPatching());
        EXPECT_FALSE(ResourceDB::IsLoadedAssets());
        EXPECT_TRUE(ResourceDB::WwwError().empty());
    }
}

}  // namespace
