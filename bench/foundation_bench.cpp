// The cost of a log call: one that the effective level turns away should cost a comparison
// (goal: under 10 ns), one that is published a record and its routing.

#include "RatioReport.h"

#include "foundation/logging/IPublisher.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/TraceOutput.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Publishes nowhere, so the benchmark measures the logger and not the terminal.
class DiscardingPublisher : public logging::TraceOutput {
public:
    void publish(const logging::LogRecord& record) override { benchmark::DoNotOptimize(&record); }
};

// A table about the size a running game fills: a few hundred loggers under a configured prefix.
std::shared_ptr<logging::Logger> deepLogger() {
    static const auto logger = [] {
        for (int i = 0; i < 300; ++i) {
            logging::Logger::getLogger("net.Lumora.online.client.service" + std::to_string(i) + ".Class");
        }
        auto configured = logging::Logger::getLogger("net.Lumora.online.client");
        configured->setLevel(&logging::Level::INFO);
        configured->addPublisher(std::make_shared<DiscardingPublisher>());
        return logging::Logger::getLogger("net.Lumora.online.client.transport.socket.SocketTransportService");
    }();
    return logger;
}

// The common case: a FINE call that the effective level turns away.
void BM_FilteredFineCall(benchmark::State& state) {
    auto logger = deepLogger();
    const std::string message = "frame received";
    for (auto _ : state) {
        logger->fine(message);
    }
}
BENCHMARK(BM_FilteredFineCall);

void BM_PublishedInfoCall(benchmark::State& state) {
    auto logger = deepLogger();
    const std::string message = "connected";
    for (auto _ : state) {
        logger->info(message);
    }
}
BENCHMARK(BM_PublishedInfoCall);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithGoals(argc, argv, {}, {{"BM_FilteredFineCall", 10.0}});
}
