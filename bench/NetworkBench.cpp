// What a hostile server costs the game in memory.

#include <benchmark/benchmark.h>

#include "support/Process.h"
#include "support/servers/WebServer.h"

namespace {

constexpr size_t kInflatedBytes = 200'000'000;
constexpr int kRounds = 5;

double PeakOfSession(const std::vector<std::string>& settings) {
    Process session("network_session", settings);
    for (int round = 0; round < kRounds; ++round) {
        session.Continue();
        if (!session.ReadLine()) throw std::runtime_error("The network session has ended early");
    }
    return session.PeakResidentBytes();
}

/// A session against a server whose every reply inflates to 200 MB, beside one with no server at all: the
/// backend, the bundles, the address echo and the statistics sheet all point at it.
void HostileServer(benchmark::State& state) {
    WebServer hostile;
    hostile.OnOtherPaths(WebServer::Inflating(kInflatedBytes));
    const std::string origin = hostile.Url("");
    const std::vector<std::string> settings{
        "api_base=" + origin + "/api/",  "hosting_base=" + origin, "ip_echo_url=" + origin + "/ip",
        "sheet_url=" + origin + "/exec", "sheet_id=sheet",         "sheet_password=secret"};
    for (auto _ : state) {
        state.counters["quiet"] = PeakOfSession({});
        state.counters["hostile"] = PeakOfSession(settings);
    }
    state.counters["requests"] = static_cast<double>(hostile.TakeRequests().size());
}
BENCHMARK(HostileServer)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
