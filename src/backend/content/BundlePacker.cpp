/*
 * Builds the hosting site's bundle area from a content folder. PackBundles first reads each
 * subfolder into memory, then writes each as a zip whose hash and version are derived from the
 * previous control file, and writes the new control file last. Errors are thrown to the caller.
 */
#include "backend/content/BundlePacker.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "backend/records/RecordJson.h"
#include "engine/core/Resources.h"
#include "platform/bundles/BundleCache.h"
#include "platform/codecs/Zip.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;

namespace {

// The set puts the paths in a fixed order. Directory iteration promises none, and another order of
// entries would change the zip's bytes and with them its hash.
std::vector<ZipEntry> FilesBelow(const fs::path& folder) {
    std::vector<ZipEntry> entries;
    for (const fs::path& path : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
        if (!fs::is_regular_file(path)) continue;
        entries.push_back({path.lexically_relative(folder), Files::Read(path)});
        // The parsed result is dropped: this is here to reject malformed JSON before anything is
        // written.
        if (path.extension() == ".json") Document::Parse(path, entries.back().contents);
    }
    if (entries.empty()) throw std::runtime_error(folder.string() + " holds no files");
    return entries;
}

BundleContent WriteBundle(const fs::path& file, const std::vector<ZipEntry>& entries,
                          const BundleControls& previous) {
    WriteZip(file, entries);
    const std::string bytes = Files::Read(file);
    BundleContent bundle;
    bundle.bundleName = file.filename();
    bundle.hash = BundleCache::HashOf(bytes);
    bundle.dataSize = static_cast<float>(bytes.size());
    if (const BundleContent* earlier = previous.GetBundleContent(bundle.bundleName)) {
        // The comparison adds 0 or 1: version 3 stays 3 with the same hash and becomes 4 with
        // another. A new bundle keeps the default of 1.
        bundle.version = earlier->version + (earlier->Hash() != bundle.hash);
    }
    return bundle;
}

}  // namespace

BundleControls PackBundles(const PackOptions& options) {
    // Everything is read and checked before the site is touched.
    std::map<std::string, std::vector<ZipEntry>> bundles;
    for (const fs::directory_entry& entry : fs::directory_iterator(options.content)) {
        if (entry.is_directory()) bundles[entry.path().filename()] = FilesBelow(entry.path());
    }
    for (const std::string& name : options.onRequest) {
        if (!bundles.contains(name)) throw std::runtime_error("There is no folder for the bundle " + name);
    }
    // The folder starts with a slash, so it is appended as text; joined with the / operator it
    // would count as an absolute path and replace the site's.
    const fs::path area = (options.site / BundleControls::kArea) += BundleControls::kFolder;
    const fs::path controlFile = area / BundleControls::kFileName;
    const auto previous = RecordFromText<BundleControls>(controlFile, ReadFile(controlFile).value_or("{}"));

    fs::create_directories(area);
    // Both flags are set together because the build goes up here: a device that sees a higher
    // build clears its cache only if cleanCache is on as well.
    BundleControls controls{previous.build + 1, options.clearsCaches, options.clearsCaches, {}};
    for (const auto& [name, entries] : bundles) {
        BundleContent& bundle =
            controls.bundleContents.emplace_back(WriteBundle(area / name, entries, previous));
        if (std::ranges::count(options.onRequest, name) > 0) bundle.loadType = LoadType::kUser;
    }
    // Written after the bundles, so that it doesn't announce a hash whose file is still to come.
    Files::WriteAtomically(controlFile, RecordToText(controls, JsonLayout::Indented) + "\n");
    return controls;
}
