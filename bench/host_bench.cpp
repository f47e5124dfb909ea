// A game start on loopback: from the construction of the start driver (the reset that builds
// it) to the shown game, against the local game server on free ports: the logging
// configuration and the schema over HTTP, the init session with its key agreement, Init, texts
// and launch, the game session with its own key agreement and Init, the game's creation,
// equipping and configuration. Goal: under 2 s. The game is a stand-in that asks for its
// configuration, until Quintel's library is built.

#include "devserver/ServerProcessSupport.h"
#include "e2e/HostAppSupport.h"
#include "e2e/RealTimeScheduler.h"
#include "foundation/logging/Level.h"
#include "foundation/logging/Logger.h"
#include "host/content/init/ClientServices.h"
#include "host/content/init/MainInit.h"
#include "platform/net/IoWaitSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double GOAL_MS = 2000;
std::vector<double> startTimes;

void BM_DriverConstructionToShownGame(benchmark::State& state) {
    auto& scheduler = e2e::realTimeScheduler();
    devserver::test::ServerProcess server(DEVSERVER_EXECUTABLE, {"--socket-port", "0", "--http-port", "0"});
    const e2e::HostAddress address{"127.0.0.1", server.socketPort(), server.httpPort()};
    if (address.socketPort == 0 || address.httpPort == 0) {
        state.SkipWithError("the local game server did not start");
        return;
    }
    for (auto _ : state) {
        content::init::provideClientServices();
        e2e::HostApp app(address, {"Quintel", "9"});
        const auto start = Clock::now();
        app.start();
        const bool shown = platform::net::test::runUntil(scheduler.context(),
                                                         [&app] { return app.shown() || app.failed(); }) &&
                           app.shown();
        const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (!shown) {
            state.SkipWithError("the game was not shown");
            break;
        }
        state.SetIterationTime(elapsed);
        startTimes.push_back(elapsed * 1000);
    }
}
BENCHMARK(BM_DriverConstructionToShownGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    logging::Logger::getLogger("")->setLevel(&logging::Level::SEVERE);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    content::init::endClientServices();
    if (!startTimes.empty()) {
        std::sort(startTimes.begin(), startTimes.end());
        const double median = startTimes[startTimes.size() / 2];
        std::printf("time BM_DriverConstructionToShownGame median = %.1f ms (goal under %.0f ms)%s\n", median,
                    GOAL_MS, median < GOAL_MS ? "" : "  MISSED");
    }
    return 0;
}
