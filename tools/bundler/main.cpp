/*
 * Checks a folder of content bundles, packs it into the hosting site and lists the hash, version
 * and size of each bundle. An exception from either step ends the run with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "backend/content/BundlePacker.h"
#include "bundler/ContentCheck.h"

int main(int count, char** arguments) try {
    PackOptions options;
    CLI::App command("Packs content bundles, and writes their control file, for the hosting site.");
    command.add_option("CONTENT", options.content, "A folder that holds a folder for each bundle")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("SITE", options.site, "The root of the hosting site")->required();
    // Takes one bundle per use of the option, so that CONTENT and SITE can follow it without being
    // swallowed as further bundles.
    command.add_option("--on-request", options.onRequest, "A bundle that is not loaded at start-up")
        ->allow_extra_args(false);
    command.add_flag("--clear-caches", options.clearsCaches, "Have every device fetch all bundles anew");
    CLI11_PARSE(command, count, arguments);

    // Runs before the packing, so that content the game would refuse stops the run before anything
    // is packed.
    ContentCheck::CheckBundles(options.content);
    const BundleControls controls = PackBundles(options);
    fmt::print("Content build {}\n", controls.build);
    for (const BundleContent& bundle : controls.bundleContents) {
        fmt::print("  {}  {} (version {}, {} bytes)\n", bundle.hash, bundle.bundleName, bundle.version,
                   bundle.dataSize);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
