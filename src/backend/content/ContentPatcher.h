#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/content/BundleControls.h"
#include "backend/content/PatchProgress.h"
#include "engine/scene/Routine.h"

class AssetBundleManager;
class Component;

/// Brings the content up to date from the bundle area: reads the control file, loads each bundle through the
/// cache, registers it, and keeps the control file of the last patch that completed. Its routines run on the
/// component that owns it.
class ContentPatcher {
public:
    explicit ContentPatcher(Component& owner) : owner_(owner) {}

    /// Does nothing while a patch runs, or after one has stopped for good.
    void Download(const std::string& baseUrl);
    bool IsLoaded() const { return loadedAssets; }
    /// While a patch is under way. It ends in a completion, an error, or in silence when it stops for good.
    bool IsPatching() const { return patch_.IsRunning(); }
    void SetLoaded(bool isLoaded) { loadedAssets = isLoaded; }
    const PatchProgress& Progress() const { return progress_; }
    std::string GetUrl(const std::string& bundleName) const { return downBaseUrl + bundleName; }

    Routine DownLoadOneAssetBundle(std::string bundleName, std::function<void(float)> onProgress,
                                   bool canTimeOut);
    /// Lets a new patch start.
    void ClearFlag() { loadedAssets = startDowndLoad = false; }
    /// Forgets everything that was ever patched.
    void CacheClear();
    /// Whether the control file in force lists the bundle, and with `checkVer`, whether the cache holds its
    /// version.
    static bool isLoadedAssetBundle(const std::string& bundleName, bool checkVer);

private:
    Routine Patch();
    Routine ReadControlFile();
    bool ParseControlFile();
    Routine LoadBundles(std::vector<BundleContent> bundles);
    Routine LoadBundle(BundleContent bundle, std::function<void(float)> onProgress, bool canTimeOut);
    void CompletePatch();

    Component& owner_;
    bool loadedAssets = false;
    /// A patch is running, or has stopped for good.
    bool startDowndLoad = false;
    RoutineHandle patch_;
    std::string downBaseUrl;
    /// The text of the control file that is being applied.
    std::optional<std::string> bundleStr;
    PatchProgress progress_;
};
