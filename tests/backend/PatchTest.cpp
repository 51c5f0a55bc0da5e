/*
 * Packs authored files into bundles on a local site, lets the game patch itself from there, and
 * checks what is fetched, cached, used and announced. Author writes the sources, PackBundles
 * publishes a control file and one bundle for each top folder, and StartAndPatch restarts the game
 * and returns the names it requested. The table Sample is built in as version 1 and authored as
 * version 2, so its version tells which copy is in use. The cache and the preferences outlive a
 * restart, which is why a second patch fetches only what differs.
 */
#include <filesystem>
#include <functional>
#include <vector>

#include "backend/content/BundlePacker.h"
#include "backend/content/ResourceDB.h"
#include "backend/records/RecordJson.h"
#include "backend/server/WebConnector.h"
#include "backend/tables/DataBase.h"
#include "engine/graphics/Texture.h"
#include "foundation/events/QelEventManager.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"
#include "support/NetworkTest.h"

namespace fs = std::filesystem;
using namespace testing;

namespace {

const std::string kControlFile = BundleControls::kFileName;

class PatchTest : public NetworkTest {
protected:
    // Each test begins with the bundles etc and levels published as build 1 and nothing fetched
    // yet.
    PatchTest() {
        settings = {"hosting_base=" + server.Url()};
        server.Serve(options.site);
        Author("etc/Data/Sample.json", R"({"ver": 2, "addedLater": true})");
        Author("levels/7.json", "[7]");
        PackBundles(options);
    }

    // The first folder of the path names the bundle, so "levels/7.json" ends up in levels. Nothing
    // is published before PackBundles runs.
    void Author(const std::string& path, std::string_view contents) {
        Files::WriteAtomically(options.content / path, contents);
    }

    // Rewrites the published control file in place; the bundles beside it stay as they were
    // packed.
    void EditControls(const std::function<void(BundleControls&)>& edit) {
        auto controls = RecordFromText<BundleControls>("", Files::Read(area / kControlFile));
        edit(controls);
        Files::WriteAtomically(area / kControlFile, RecordToText(controls));
    }

    /// Starts the game and its patch, and gives the names of the files that were fetched.
    std::vector<std::string> StartAndPatch(bool isOffline = false) {
        Restart();
        Settings::Set("offline", isOffline ? "true" : "false");
        events.clear();
        // Registered after the restart, so that they belong to the run whose patch is about to
        // start.
        for (const auto id : {EventId::kPatchCompleted, EventId::kPatchFailed}) {
            QelEventManager::addEventListener(id, nullptr, [this, id] { events.emplace_back(id); });
        }
        return Patch();
    }

    // Patches without a restart, so a test can try again within the same run. The names come in
    // the order of the requests, and the list is drained for the next call.
    std::vector<std::string> Patch() {
        ResourceDB::Download(WebConnector::HostedUrl("bundle"));
        FinishRequests();
        std::vector<std::string> fetched;
        for (const auto& request : server.TakeRequests())
            fetched.push_back(fs::path(request.path).filename());
        return fetched;
    }

    /// The built-in table is version 1.
    static int TableVersion() { return DataBase::Load<dataBase>("Sample")->ver; }

    // Declaration order matters: options is built from work, and area from options.
    TemporaryFolder work;
    PackOptions options{work.Path() / "content", work.Path() / "site"};
    const fs::path area = options.site / "bundle/android/18";
    std::vector<std::string> events;
};

TEST_F(PatchTest, OnlyWhatHasChangedIsFetched) {
    EXPECT_EQ(TableVersion(), 1);
    EXPECT_THAT(StartAndPatch(), ElementsAre(kControlFile, "etc", "levels"));
    EXPECT_THAT(events, ElementsAre("PatchCompleted"));
    EXPECT_EQ(ResourceDB::LoadingPrgs(), 1);
    EXPECT_EQ(TableVersion(), 2);

    Author("levels/7.json", "[8]");
    EXPECT_EQ(PackBundles(options).build, 2);
    EXPECT_THAT(StartAndPatch(), ElementsAre(kControlFile, "levels"));
    // The extension in the asked name does not count: "7.old" finds what was authored as 7.json.
    EXPECT_EQ(ResourceDB::GetTextData("7.old", "levels")->text, "[8]");
    // One entry is left, so the outdated copy was removed when the new one was cached.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folders::Cache() / "bundles/levels"), {}), 1);
}

TEST_F(PatchTest, ACachedCopyThatIsDamagedIsFetchedAgain) {
    StartAndPatch();
    Files::WriteAtomically(fs::directory_iterator(Folders::Cache() / "bundles/etc")->path(), "rot");
    // Offline, the damaged copy cannot be replaced and must not be used, which leaves the built-in
    // table. The next start online fetches etc alone, as levels is still intact.
    EXPECT_THAT(StartAndPatch(true), IsEmpty());
    EXPECT_EQ(TableVersion(), 1);
    EXPECT_THAT(StartAndPatch(), ElementsAre(kControlFile, "etc"));
    EXPECT_EQ(TableVersion(), 2);
}

TEST_F(PatchTest, ABadDownloadIsNeitherUsedNorCachedAndCanBeTriedAgain) {
    const std::string path = "/bundle/android/18/etc";
    const std::string bytes = Files::Read(area / "etc");
    Restart();
    // A whole bundle under the wrong name, the right bytes cut short, and the right bytes with an
    // error status.
    for (const WebServer::Reply& reply : {WebServer::Reply{Files::Read(area / "levels")},
                                          {.body = bytes, .flaw = WebServer::Reply::Flaw::CutShort},
                                          {bytes, 500}}) {
        server.On(path, reply);
        // The patch stops at the bundle that fails, so levels is not asked for.
        EXPECT_THAT(Patch(), ElementsAre(kControlFile, "etc"));
        EXPECT_NE(ResourceDB::WwwError(), "");
        EXPECT_EQ(TableVersion(), 1);
        EXPECT_FALSE(fs::exists(Folders::Cache() / "bundles/etc"));
        EXPECT_FALSE(Preferences::HasKey("v_file"));
    }
    server.On(path, {bytes});
    Patch();
    EXPECT_EQ(TableVersion(), 2);
}

TEST_F(PatchTest, ABundleNameCannotLeadOutOfTheCache) {
    // On the site this name leads back to the existing etc bundle, so it must be turned down for
    // its form and not because a file is missing.
    EditControls([](BundleControls& controls) { controls.bundleContents[0].bundleName = "../18/etc"; });
    EXPECT_THAT(StartAndPatch(), ElementsAre(kControlFile));
    EXPECT_THAT(events, ElementsAre("PatchFailed", "PatchFailed"));
    EXPECT_FALSE(fs::exists(Folders::Cache()));
}

TEST_F(PatchTest, WithoutAUsableControlFileThePatchStopsForTheRun) {
    EXPECT_THAT(StartAndPatch(true), IsEmpty());
    EXPECT_THAT(events, IsEmpty());

    Files::WriteAtomically(area / kControlFile, "<html>");
    StartAndPatch();
    EXPECT_THAT(events, ElementsAre("PatchFailed"));
    EXPECT_EQ(ResourceDB::WwwError(), "PatchFailed");
    // After a bad control file the run asks for nothing more, unlike after a bad bundle, which can
    // be tried again.
    EXPECT_THAT(Patch(), IsEmpty());
    EXPECT_FALSE(ResourceDB::IsLoadedAssets());
}

TEST_F(PatchTest, TheCacheIsClearedWhenTheResetIsSwitchedOn) {
    struct Step {
        int build;
        bool resetControl, cleanCache, clears;
    };
    StartAndPatch();
    // Within the same build, switching resetControl on clears the cache even without cleanCache.
    // Under a new build it does so only together with cleanCache: build 2 keeps the cache, build 3
    // clears it. Leaving the switch on, or turning it off, clears nothing. A cleared cache costs
    // three requests, the control file and two bundles; otherwise the control file is the only
    // one.
    for (const Step step : {Step{1, true, false, true},
                            {1, true, true, false},
                            {1, false, true, false},
                            {2, true, false, false},
                            {2, false, false, false},
                            {3, true, true, true}}) {
        EditControls([&](BundleControls& controls) {
            // The bundle list is carried over unchanged, so a bundle can be fetched again only
            // because the cache was cleared.
            controls = {step.build, step.resetControl, step.cleanCache, controls.bundleContents};
        });
        EXPECT_THAT(StartAndPatch(), SizeIs(step.clears ? 3 : 1))
            << step.build << step.resetControl << step.cleanCache;
    }
}

TEST_F(PatchTest, ABundleLoadedOnRequestIsKeptUpToDateFromThenOn) {
    options.onRequest = {"levels"};
    PackBundles(options);
    EXPECT_THAT(StartAndPatch(), ElementsAre(kControlFile, "etc"));
    EXPECT_EQ(ResourceDB::GetTextData("7", "levels"), nullptr);

    ResourceDB::Get()->StartRoutine(ResourceDB::Get()->DownLoadOneAssetBundle("levels"));
    // The run is patched already, so the only request is the one that the routine above started.
    EXPECT_THAT(Patch(), ElementsAre("levels"));
    EXPECT_TRUE(ResourceDB::isLoadedAssetBundle("levels", true));

    Author("levels/7.json", "[8]");
    PackBundles(options);
    // Having been loaded once, levels is now updated by the patch itself, without being requested.
    EXPECT_THAT(StartAndPatch(), ElementsAre(kControlFile, "levels"));
}

TEST_F(PatchTest, ATableThatDoesNotParseFallsBackAndLeavesTheSavedCopy) {
    StartAndPatch();
    EXPECT_EQ(TableVersion(), 2);
    // The version is text here, so the bundle downloads well but its table cannot be read.
    Author("etc/Data/Sample.json", R"({"ver": "three"})");
    PackBundles(options);

    Restart();
    EXPECT_EQ(TableVersion(), 1) << "before the patch, the built-in copy counts";
    Patch();
    // Falls back on the copy saved in Preferences by the earlier patch. When that is damaged too,
    // below, the built-in version 1 is left.
    EXPECT_EQ(TableVersion(), 2);
    EXPECT_THAT(Preferences::GetString("Sample"), HasSubstr("addedLater"));
    Preferences::SetString("Sample", "{");
    EXPECT_EQ(TableVersion(), 1);
}

TEST_F(PatchTest, ThePackerRefusesBrokenJsonAndLeavesTheSite) {
    const std::string before = Files::Read(area / "etc");
    Author("etc/Data/Sample.json", R"({"ver": 3})");
    Author("levels/7.json", "[");
    EXPECT_THAT([&] { PackBundles(options); }, ThrowsMessage<DataError>(HasSubstr("levels/7.json")));
    // The change to etc was valid, but nothing is published unless all the content parses.
    EXPECT_EQ(Files::Read(area / "etc"), before);
}

TEST_F(PatchTest, AssetsAreLookedUpByShortNameFromALocalSite) {
    Author("art/deep/Pipe.json", R"({"children": [{"name": "Patched"}]})");
    Author("art/Pipe.png", Texture(5, 4).EncodePng());
    Author("later/pipe.json", "{}");
    PackBundles(options);
    Restart();
    EXPECT_EQ(ResourceDB::CreateInstance("Pipe"), nullptr);
    // A folder is given instead of an address, so there are no requests to finish and the test
    // steps until the assets are loaded.
    ResourceDB::Download(options.site / "bundle");
    StepUntil(ResourceDB::IsLoadedAssets);

    // Case does not matter, and the type asked for picks the picture over the prefab of the same
    // name.
    EXPECT_EQ(ResourceDB::GetTextureData("PIPE")->Width(), 5);
    const SceneObject* pipe = ResourceDB::CreateInstance("Pipe");
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(pipe->Name(), "Pipe");
    EXPECT_NE(pipe->Find("Patched"), nullptr);
    // The folder in front of the name is dropped, so this is the very prefab from the bundle.
    EXPECT_EQ(ResourceDB::Get()->GetResource("Popups/Pipe"), ResourceDB::GetPrefabInBundle("Pipe"));
    EXPECT_EQ(ResourceDB::Get()->GetResource("Scenes/Empty")->Name(), "Scenes/Empty");

    std::string text;
    ResourceDB::GetAssetDataAsync<TextAsset>("pipe", "later", [&](auto asset) { text = asset->text; });
    StepFrames(2);
    EXPECT_EQ(text, "{}");
}

TEST_F(PatchTest, ANameLookedUpAsTwoTypesIsFoundAsEach) {
    Author("art/Pipe.json", R"({"children": [{"name": "Patched"}]})");
    Author("art/Pipe.png", Texture(5, 4).EncodePng());
    PackBundles(options);
    Restart();
    ResourceDB::Download(options.site / "bundle");
    StepUntil(ResourceDB::IsLoadedAssets);

    EXPECT_EQ(ResourceDB::GetPrefabInBundle<Texture>("Pipe", "art")->Width(), 5);
    // Looking up the texture must not count as having loaded the prefab that shares its name.
    EXPECT_FALSE(ResourceDB::IsPreLoadingPrefab("Pipe"));
    const auto prefab = ResourceDB::GetPrefabInBundle("Pipe");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(ResourceDB::GetPrefabInBundle<Template>("Pipe", "art"), prefab);
    EXPECT_EQ(ResourceDB::GetPrefabInBundle<Texture>("Pipe", "art")->Width(), 5);
    ResourceDB::ClearAssetCache();
    EXPECT_FALSE(ResourceDB::IsPreLoadingPrefab("Pipe"));
}

}  // namespace
