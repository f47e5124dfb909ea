// The app's start and its memory, against the local game server on free ports, headless:
// - from the creation of the shell's main class to the first frame drawn with the Login screen:
//   the update check's request to the lobby web service, the host, the start menu and its art.
//   Goal: under 400 ms.
// - the resident memory of the process with one game running (fun-play Quintel, started from
//   the start menu's fun list). Goal: under 150 MB.
// - for each of the eight games, from the tap on its tile of the fun list to the first frame
//   drawn at idle (the game takes a start): the host's start on the server, the game's art, its
//   configuration and its first idle. Goal: under 300 ms, the median of the starts whose texts
//   came in time; a start whose Init answer came before its texts waits 500 ms more for them, and
//   is counted apart.

#include "devserver/ServerProcessSupport.h"
#include "e2e/RealTimeScheduler.h"
#include "e2e/StartMenuAppSupport.h"
#include "foundation/client/LogCapture.h"
#include "foundation/logging/Level.h"
#include "foundation/logging/Logger.h"
#include "host/content/init/ClientServices.h"
#include "host/content/init/InitContent.h"
#include "platform/display/StageSnapshot.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double START_GOAL_MS = 400;
constexpr double MEMORY_GOAL_MB = 150;
constexpr double TILE_GOAL_MS = 300;
std::vector<double> startTimes;
std::optional<double> residentWithGame;

struct FunGame {
    const char* name;
    const char* contentId;
};
constexpr FunGame FUN_GAMES[] = {{"Quintel", "9"},  {"Astrevo", "17"}, {"Velkara", "29"},
                                 {"Lorimont", "30"}, {"Pyrelle", "16"}, {"Cindral", "10"},
                                 {"Vorrick", "12"},  {"Halvane", "6"}};
std::vector<double> tileTimes[std::size(FUN_GAMES)];
int startsThatWaitedForTexts[std::size(FUN_GAMES)];

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The process's resident set in megabytes, from the kernel's status file.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

std::unique_ptr<devserver::test::ServerProcess> startServer(benchmark::State& state,
                                                            e2e::HostAddress& address) {
    auto server = std::make_unique<devserver::test::ServerProcess>(
        DEVSERVER_EXECUTABLE, std::vector<std::string>{"--socket-port", "0", "--http-port", "0"});
    address = {"127.0.0.1", server->socketPort(), server->httpPort()};
    if (address.socketPort == 0 || address.httpPort == 0) {
        state.SkipWithError("the local game server did not start");
        return nullptr;
    }
    return server;
}

bool atTheLoginScreen(e2e::StartMenuApp& app) {
    return app.runUntil([&app] { return app.host() && app.atLogin(); });
}

bool atTheFunList(e2e::StartMenuApp& app) {
    return atTheLoginScreen(app) && app.chooseFunPlay();
}

void BM_StartUpToTheFirstFrameOfTheLoginScreen(benchmark::State& state) {
    e2e::realTimeScheduler();
    e2e::HostAddress address;
    auto server = startServer(state, address);
    if (!server) {
        return;
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        e2e::StartMenuApp app(address);
        const bool login = atTheLoginScreen(app);
        const auto frame = platform::display::StageSnapshot::capture(app.stage());
        const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(frame);
        if (!login) {
            state.SkipWithError("the Login screen was not shown");
            break;
        }
        state.SetIterationTime(elapsed);
        startTimes.push_back(elapsed * 1000);
    }
}
BENCHMARK(BM_StartUpToTheFirstFrameOfTheLoginScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_ResidentMemoryWithOneGameRunning(benchmark::State& state) {
    e2e::HostAddress address;
    auto server = startServer(state, address);
    if (!server) {
        return;
    }
    for (auto _ : state) {
        e2e::StartMenuApp app(address);
        if (!atTheFunList(app) || !app.startGame("9")) {
            state.SkipWithError("fun-play Quintel was not shown");
            break;
        }
        // A few frames of the running game, as the window would draw them.
        for (int frame = 0; frame < 3; ++frame) {
            benchmark::DoNotOptimize(platform::display::StageSnapshot::capture(app.stage()));
        }
        residentWithGame = residentMegabytes();
        state.counters["resident_MB"] = *residentWithGame;
    }
}
BENCHMARK(BM_ResidentMemoryWithOneGameRunning)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TileTapToTheFirstIdleFrame(benchmark::State& state) {
    const auto& game = FUN_GAMES[state.range(0)];
    state.SetLabel(game.name);
    e2e::HostAddress address;
    auto server = startServer(state, address);
    if (!server) {
        return;
    }
    for (auto _ : state) {
        e2e::StartMenuApp app(address);
        if (!atTheFunList(app)) {
            state.SkipWithError("the fun list was not shown");
            break;
        }
        const client::testing::LogCapture initSession(content::init::InitContent::LOGGER_NAME);
        logging::Logger::getLogger(content::init::InitContent::LOGGER_NAME)->setLevel(&logging::Level::FINE);
        const auto tap = Clock::now();
        const bool idle = app.startGame(game.contentId) && app.runUntil([&app] { return app.gameAtIdle(); });
        benchmark::DoNotOptimize(platform::display::StageSnapshot::capture(app.stage()));
        const auto elapsed = std::chrono::duration<double>(Clock::now() - tap).count();
        if (!idle) {
            state.SkipWithError("the game did not come to idle");
            break;
        }
        state.SetIterationTime(elapsed);
        if (initSession.contains("FINE The Init answer waits for the texts")) {
            ++startsThatWaitedForTexts[state.range(0)];
        } else {
            tileTimes[state.range(0)].push_back(elapsed * 1000);
        }
    }
}
BENCHMARK(BM_TileTapToTheFirstIdleFrame)
    ->DenseRange(0, std::size(FUN_GAMES) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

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
        const double start = median(startTimes);
        std::printf(
            "time BM_StartUpToTheFirstFrameOfTheLoginScreen median = %.1f ms (goal under %.0f ms)%s\n",
            start, START_GOAL_MS, start < START_GOAL_MS ? "" : "  MISSED");
    }
    if (residentWithGame) {
        std::printf("memory BM_ResidentMemoryWithOneGameRunning = %.1f MB (goal under %.0f MB)%s\n",
                    *residentWithGame, MEMORY_GOAL_MB, *residentWithGame < MEMORY_GOAL_MB ? "" : "  MISSED");
    }
    for (std::size_t game = 0; game < std::size(FUN_GAMES); ++game) {
        const int waited = startsThatWaitedForTexts[game];
        if (tileTimes[game].empty()) {
            if (waited > 0) {
                std::printf("time BM_TileTapToTheFirstIdleFrame %-8s no start had its texts in time (%d waited)\n",
                            FUN_GAMES[game].name, waited);
            }
            continue;
        }
        const double tile = median(tileTimes[game]);
        std::printf("time BM_TileTapToTheFirstIdleFrame %-8s median = %.1f ms (goal under %.0f ms), "
                    "%d of %d starts waited for their texts%s\n",
                    FUN_GAMES[game].name, tile, TILE_GOAL_MS, waited,
                    waited + static_cast<int>(tileTimes[game].size()), tile < TILE_GOAL_MS ? "" : "  MISSED");
    }
    return 0;
}
