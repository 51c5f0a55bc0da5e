#include <cstdlib>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Goals.h"

namespace {

/// Prints the results as they come, and keeps them for the table of goals.
class Collector final : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(OO_None) {}

    Figures figures;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const auto& [function, arguments] = std::tie(run.run_name.function_name, run.run_name.args);
            const std::string name = arguments.empty() ? function : function + "/" + arguments;
            figures[name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [counter, value] : run.counters) figures[name + "." + counter] = value;
        }
    }
};

}  // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    // The games that are started mix their sound, but nobody need hear it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    return PrintGoals(collector.figures) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
}
