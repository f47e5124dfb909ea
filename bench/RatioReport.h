#pragma once

// Goals of the benchmark programs: the ratio of our path to its bare-library baseline, measured
// side by side in one loop, and absolute bounds on the time of a path. A program's main runs its
// benchmarks and then prints one line a goal, marked MISSED where it is not met.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Times the baseline and our path alternately, one call each per iteration, and keeps the
// fastest call of each: on a shared machine the slower calls measure the neighbours, and both
// sides meet the same machine. The counters give both times and their ratio.
template <typename Ours, typename Baseline>
void sideBySide(benchmark::State& state, Ours&& ours, Baseline&& baseline) {
    using Clock = std::chrono::steady_clock;
    double bestOurs = std::numeric_limits<double>::infinity();
    double bestBaseline = bestOurs;
    for (auto _ : state) {
        const auto start = Clock::now();
        baseline();
        const auto between = Clock::now();
        ours();
        const auto end = Clock::now();
        bestBaseline =
            std::min(bestBaseline, std::chrono::duration<double, std::nano>(between - start).count());
        bestOurs = std::min(bestOurs, std::chrono::duration<double, std::nano>(end - between).count());
    }
    state.counters["ours_ns"] = bestOurs;
    state.counters["baseline_ns"] = bestBaseline;
    state.counters["ratio"] = bestOurs / bestBaseline;
}

struct Ratio {
    std::string benchmark; // a side-by-side benchmark, without its arguments
    double goal;           // the largest ratio that meets the goal
};

struct Bound {
    std::string benchmark;
    double goalNanoseconds; // the time per iteration that the benchmark must stay under
};

class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) {
                continue;
            }
            const auto ratio = run.counters.find("ratio");
            if (ratio != run.counters.end()) {
                _ratios[run.benchmark_name()] = ratio->second.value;
            }
            _nanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime() * toNanoseconds(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printGoals(const std::vector<Ratio>& ratios, const std::vector<Bound>& bounds) const {
        for (const Ratio& ratio : ratios) {
            for (const auto& [name, value] : _ratios) {
                if (name == ratio.benchmark || name.rfind(ratio.benchmark + "/", 0) == 0) {
                    std::printf("ratio %s = %.2f x (goal at most %.1f x)%s\n", name.c_str(), value,
                                ratio.goal, value <= ratio.goal ? "" : "  MISSED");
                }
            }
        }
        for (const Bound& bound : bounds) {
            const auto found = _nanoseconds.find(bound.benchmark);
            if (found != _nanoseconds.end()) {
                std::printf("time %s = %.1f ns (goal under %.0f ns)%s\n", bound.benchmark.c_str(),
                            found->second, bound.goalNanoseconds,
                            found->second < bound.goalNanoseconds ? "" : "  MISSED");
            }
        }
    }

private:
    static double toNanoseconds(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        default:
            return 1;
        }
    }

    std::map<std::string, double> _ratios;
    std::map<std::string, double> _nanoseconds;
};

// The main of a benchmark program with goals. The exit status stays 0 when a goal is missed, so
// that `make bench` runs every program; the goal's line says MISSED.
inline int runWithGoals(int argc, char** argv, const std::vector<Ratio>& ratios,
                        const std::vector<Bound>& bounds = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printGoals(ratios, bounds);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
