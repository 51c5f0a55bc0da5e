/*
 * Runs the patch as a chain of routines that wait without blocking the game. Download starts
 * Patch, which reads and parses the control file, clears the cache if asked, picks the bundles to
 * load and passes them one by one to LoadBundle. CompletePatch then saves the control file's text,
 * to be compared with at the next patch. The routines report failure through progress_.wwwError
 * and the patch events, and startDowndLoad keeps a second patch from starting meanwhile.
 * DownLoadOneAssetBundle uses the same LoadBundle for a single bundle on request.
 */
#include "backend/content/ContentPatcher.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "backend/content/AssetBundleManager.h"
#include "backend/records/RecordJson.h"
#include "backend/server/WebConnector.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Component.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/net/WebText.h"
#include "platform/Preferences.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleRequest.h"

namespace {

/// The control file of the last completed patch, and its build number.
constexpr std::string_view kSavedControlsKey = "v_file";
constexpr std::string_view kSavedBuildKey = "BundleControlBuild";
constexpr float kLongestStall = 10;

// Damaged text counts as no earlier patch, so it can't block the new one.
BundleControls SavedControls() {
    try {
        return RecordFromText<BundleControls>("v_file", Preferences::GetString(kSavedControlsKey, "{}"));
    } catch (const DataError&) {
        Qel::LogWarning("Save version file is no good!!!");
        return {};
    }
}

void ClearCacheIfAsked(const BundleControls& current, const BundleControls& saved) {
    const int savedBuild = Preferences::GetInt(kSavedBuildKey);
    // Acts on the change from off to on, so a flag that stays on doesn't clear the cache at each
    // patch. With a saved build of 7, a current build of 8 clears only if cleanCache is on, while
    // 7 clears either way.
    if (current.resetControl && !saved.resetControl && (current.cleanCache || current.build <= savedBuild))
        BundleCache::Clear();
    Qel::LogFormat("BundleControlBuild = {} - {}({})", savedBuild, current.build,
                   current.cleanCache ? "True" : "False");
}

std::vector<BundleContent> LoadList(std::string_view loadType, const BundleControls& current,
                                    const BundleControls& saved) {
    std::vector<BundleContent> bundles;
    for (const BundleContent& bundle : current.bundleContents) {
        const BundleContent* earlier = saved.GetBundleContent(bundle.bundleName);
        // Tests the hash of the saved version, not the current one: an on-request bundle that the
        // device holds in its old version is thereby brought up to date with the patch.
        const bool wasLoadedBefore = loadType == LoadType::kStart && earlier && earlier->IsCached();
        if (loadType == LoadType::kAll || loadType == bundle.loadType || wasLoadedBefore)
            bundles.push_back(bundle);
    }
    return bundles;
}

// The pointer goes into the control file in force and is invalid once another one is parsed.
const BundleContent* InForce(const std::string& bundleName) {
    const auto& controls = AssetBundleManager::bundleControls;
    return controls ? controls->GetBundleContent(bundleName) : nullptr;
}

void GiveUp() {
    Qel::LogError("KEY_PatchTimeOut");
    QelEventManager::dispatchEvent(EventId::kPatchFailed);
}

}  // namespace

void ContentPatcher::Download(const std::string& baseUrl) {
    // The address is tested first, so an empty one doesn't take the flag. The exchange then tests
    // and sets it in one step.
    if (baseUrl.empty() || std::exchange(startDowndLoad, true)) return;
    downBaseUrl = baseUrl + BundleControls::kFolder;
    progress_ = {};
    patch_ = owner_.StartRoutine(Patch());
}

bool ContentPatcher::isLoadedAssetBundle(const std::string& bundleName, bool checkVer) {
    const BundleContent* bundle = InForce(bundleName);
    return bundle && (!checkVer || bundle->IsCached());
}

void ContentPatcher::CacheClear() {
    // Otherwise the next Patch would skip all its work.
    loadedAssets = false;
    Preferences::DeleteKey(kSavedControlsKey);
    if (!AssetBundleManager::isDestroyed()) AssetBundleManager::Get()->Clear();
    BundleCache::Clear();
}

Routine ContentPatcher::DownLoadOneAssetBundle(std::string bundleName, std::function<void(float)> onProgress,
                                               bool canTimeOut) {
    const BundleContent* bundle = InForce(bundleName);
    if (!bundle) co_return;
    Qel::LogFormat("{} : {}", bundleName, bundle->version);
    // LoadBundle takes its own copy, so the entry may go away while the load is waiting.
    co_await LoadBundle(*bundle, onProgress, canTimeOut);
    Qel::Log("loaded : " + bundleName);
}

Routine ContentPatcher::Patch() {
    Qel::Log("InitAssetAndDownload start");
    if (!loadedAssets) {
        // Without a usable control file the patch stops for the rest of this run.
        Qel::Log("InitAssetAndDownload ReadBundleControlsData");
        co_await ReadControlFile();
        // This leaves startDowndLoad set, so Download does nothing until ClearFlag is called.
        if (!bundleStr || !ParseControlFile()) co_return;

        Qel::Log("InitAssetAndDownload CheckDownloadAsset");
        Qel::Log("start download assetbundle!");
        AssetBundleManager::Get();
        const BundleControls current = *AssetBundleManager::bundleControls;
        const BundleControls saved = SavedControls();
        // Has to come before LoadList, which asks the cache what it holds.
        ClearCacheIfAsked(current, saved);
        progress_.message = "KEY_CheckPatchData";
        co_await LoadBundles(LoadList(LoadType::kStart, current, saved));
        if (progress_.wwwError.empty()) CompletePatch();
    }
    // Reset after a failed load too, so that Download can try again.
    startDowndLoad = false;
    if (!progress_.wwwError.empty()) QelEventManager::dispatchEvent(EventId::kPatchFailed);
}

// Leaves the text in bundleStr, or nothing on failure. Offline, the control file of the last
// completed patch takes its place; an address without :// is read as a local file.
Routine ContentPatcher::ReadControlFile() {
    Qel::Log("read bundle contents file!");
    const std::string address = GetUrl(BundleControls::kFileName);
    // A patch that failed may have left its text here, which must not pass for a fresh one.
    bundleStr.reset();
    if (!WebConnector::isConnected()) {
        if (Preferences::HasKey(kSavedControlsKey)) bundleStr = Preferences::GetString(kSavedControlsKey);
    } else if (address.find("://") == std::string::npos) {
        bundleStr = ReadFile(address);
        if (!bundleStr) Log::Warning(address + " cannot be read");
    } else {
        HttpTransfer transfer({.url = address, .limits = Transfer::kControlFile});
        co_await transfer.Done();
        const HttpResponse& response = transfer.Response();
        if (response.IsOk()) bundleStr = WithoutSurroundingSpace(response.body);
        if (!bundleStr) Log::Warning(fmt::format("[{}] {}", address, response.error));
    }
}

bool ContentPatcher::ParseControlFile() {
    try {
        // When parsing throws, nothing is assigned and the earlier control file stays in force.
        AssetBundleManager::bundleControls =
            RecordFromText<BundleControls>(BundleControls::kFileName, *bundleStr);
        Qel::LogFormat("ReadBundleControl = {}", AssetBundleManager::bundleControls->build);
        return true;
    } catch (const DataError& error) {
        Log::Warning(fmt::format("ReadBundleControl error = {}", error.what()));
        progress_.wwwError = EventId::kPatchFailed;
        // Sent from here because Patch returns at once and doesn't reach its own dispatch.
        QelEventManager::dispatchEvent(EventId::kPatchFailed);
        return false;
    }
}

Routine ContentPatcher::LoadBundles(std::vector<BundleContent> bundles) {
    progress_.curValue = 1;
    progress_.maxValue = static_cast<int>(bundles.size());
    for (const BundleContent& bundle : bundles) {
        progress_.message = fmt::format("KEY_DataLoading({} )", progress_.Page());
        Qel::Log(bundle.bundleName + (bundle.IsCached() ? " is cached!" : " must download!"));
        Qel::LogFormat("{} : {}", bundle.bundleName, bundle.version);
        // Without a time-out, a stalled transfer is waited for until the request itself ends.
        co_await LoadBundle(bundle, {}, false);
        if (!progress_.wwwError.empty()) co_return GiveUp();
    }
}

// Loads one bundle and registers it, polling once a frame. A failed request sets wwwError, while a
// time-out goes through GiveUp and leaves wwwError as it was.
Routine ContentPatcher::LoadBundle(BundleContent bundle, std::function<void(float)> onProgress,
                                   bool canTimeOut) {
    AssetBundleManager& registry = *AssetBundleManager::Get();
    if (registry.IsContains(bundle.bundleName)) {
        // A bundle that is registered already counts as loaded, which keeps the page number and
        // the overall progress right.
        ++progress_.curValue;
        co_return;
    }
    if (canTimeOut && !WebConnector::isConnected()) co_return GiveUp();

    BundleRequest request(
        GetUrl(Url::IsWeb(downBaseUrl) ? Url::Escape(bundle.bundleName) : bundle.bundleName),
        bundle.bundleName, bundle.Hash());
    progress_.DataPrgs = 0;
    for (float stalledFor = 0; !request.Poll();) {
        const float done = request.Progress();
        // Stores the new progress and compares it with that of the last frame; equal means that
        // nothing has arrived.
        const bool isStalled = std::exchange(progress_.DataPrgs, done) == done;
        // Any progress starts the count again. At 0.5 a frame, 20 stalled frames add up to 10,
        // which is still allowed, and the 21st gives up.
        stalledFor = isStalled ? stalledFor + Clock::UnscaledDelta() : 0;
        CallIfSet(onProgress, done);
        if (canTimeOut && isStalled && (stalledFor > kLongestStall || !WebConnector::isConnected()))
            co_return GiveUp();
        co_await NextFrame();
    }
    if (!request.Bundle()) {
        progress_.wwwError = request.Error();
        co_return Log::Warning(request.Error());
    }

    Qel::Log("LOADED = " + bundle.bundleName);
    registry.AddBundle(bundle.bundleName, request.Bundle());
    // Reported after the bundle is registered, so the callback can already use it.
    CallIfSet(onProgress, 1.0f);
    progress_.DataPrgs = 0;
    ++progress_.curValue;
}

void ContentPatcher::CompletePatch() {
    if (!AssetBundleManager::bundleControls) return;
    Preferences::SetInt(kSavedBuildKey, AssetBundleManager::bundleControls->build);
    // The text must be set, which Patch has checked. It is saved only on completion, so a patch
    // that breaks off is compared with the last complete one again.
    Preferences::SetString(kSavedControlsKey, *std::exchange(bundleStr, std::nullopt));
    BundleCache::DropUnused();
    // Set before the event, so that its listeners can already look assets up.
    loadedAssets = true;
    progress_.message = "KEY_CompleteDownload";
    Qel::Log("loaded bundles");
    QelEventManager::dispatchEvent(EventId::kPatchCompleted);
}
