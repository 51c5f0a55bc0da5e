/*
 * Gives the baker its command line: a subcommand picks a job and hands it a source path, which
 * must exist, and an output path. Parsing itself runs the job through its callback, so an error
 * thrown by a job surfaces in main, which prints it and returns 1.
 */
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "baker/sounds/SoundBank.h"
#include "baker/sprites/Atlas.h"
#include "baker/sprites/ContactSheet.h"

namespace {

using Job = void (*)(const std::filesystem::path& source, const std::filesystem::path& output);

/// Every command turns one source into one output.
void AddCommand(CLI::App& app, const std::string& name, const std::string& description, Job job) {
    CLI::App* command = app.add_subcommand(name, description);
    CLI::Option* source = command->add_option("source")->required()->check(CLI::ExistingPath);
    CLI::Option* output = command->add_option("output")->required();
    // Captured by copy, because parsing calls this after AddCommand has returned; the options
    // behind the pointers belong to the app and live on in main.
    command->callback([=] { job(source->as<std::string>(), output->as<std::string>()); });
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Bakes the sources under Resources/ into the files that the game loads.");
    app.require_subcommand(1);
    AddCommand(app, "sprites", "A folder of SVG sheets to an atlas (.json, with its pages)",
               baker::BakeAtlas);
    AddCommand(app, "contact", "A folder of SVG sheets, or one sheet, to a labelled PNG",
               baker::WriteContactSheet);
    AddCommand(app, "sounds", "A folder of recipes to a folder of WAV clips", baker::BakeSounds);
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "baker: %s\n", error.what());
    return 1;
}
