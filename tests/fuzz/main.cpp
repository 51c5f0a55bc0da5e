// The entry points of libFuzzer, which leaves arguments that begin with "--" to us:
//
//     fuzz --TARGET [--play] [--seeds=FOLDER] [libFuzzer's options] [CORPUS or FILE]...

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include <fmt/format.h>

#include "fuzz/FuzzTarget.h"
#include "fuzz/JsonMutator.h"
#include "platform/storage/Files.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

const FuzzTarget* target = nullptr;
bool plays = false;

void WriteSeeds(const std::filesystem::path& folder) {
    int number = 0;
    for (const std::string& seed : target->Seeds())
        Files::WriteAtomically(folder / fmt::format("seed{}", ++number), seed);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) try {
    constexpr std::string_view kSeeds = "--seeds=";
    const std::string_view first = *argc > 1 ? (*argv)[1] : "";
    target = &FuzzTarget::Named(first.starts_with("--") ? first.substr(2) : "");
    for (const std::string_view argument : std::span(*argv, *argc)) {
        if (argument == "--play") plays = target->play != nullptr;
        if (argument.starts_with(kSeeds)) WriteSeeds(argument.substr(kSeeds.size()));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "fuzz --TARGET: {}\n", error.what());
    std::exit(EXIT_FAILURE);
}

/// An exception that leaves this ends the process, which libFuzzer reports as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool isAccepted = target->Refusal(input).empty();
    if (!plays) return 0;
    if (isAccepted) target->play(input);
    return isAccepted ? 0 : -1;  // What is refused is no use in a corpus for play.
}

/// Playing takes a thousand times as long as reading, so it is spent on changed values alone.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    if (plays || seed % 4 == 0) {
        const auto text = MutateJson({reinterpret_cast<const char*>(data), size}, seed);
        if (text && text->size() <= maxSize) return text->copy(reinterpret_cast<char*>(data), maxSize);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
