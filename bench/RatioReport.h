#pragma once

// Runs a benchmark program's benchmarks and then prints, for each pair of our path and its
// bare-library baseline, the ratio of their times per iteration for every argument they share,
// and for each bound the time of a path against an absolute goal.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string ours;     // benchmark name of our path, without its arguments
    std::string baseline; // benchmark name of the bare-library baseline, run with the same arguments
    double goal;          // the largest ratio that meets the goal
};

struct Bound {
    std::string ours;
    double goalNanoseconds; // the longest time per iteration that meets the goal
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                _nanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime() * toNanoseconds(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints every ratio and bound, marking each that misses its goal.
    void printGoals(const std::vector<Ratio>& ratios, const std::vector<Bound>& bounds) const {
        for (const Ratio& ratio : ratios) {
            for (const auto& [name, ours] : _nanoseconds) {
                if (name.rfind(ratio.ours, 0) != 0 || !argumentsFollow(name, ratio.ours.size())) {
                    continue;
                }
                const std::string arguments = name.substr(ratio.ours.size());
                const auto baseline = _nanoseconds.find(ratio.baseline + arguments);
                if (baseline == _nanoseconds.end()) {
                    continue;
                }
                const double value = ours / baseline->second;
                std::printf("ratio %s%s / %s%s = %.2f x (goal at most %.1f x)%s\n", ratio.ours.c_str(),
                            arguments.c_str(), ratio.baseline.c_str(), arguments.c_str(), value, ratio.goal,
                            value <= ratio.goal ? "" : "  MISSED");
            }
        }
        for (const Bound& bound : bounds) {
            const auto found = _nanoseconds.find(bound.ours);
            if (found == _nanoseconds.end()) {
                continue;
            }
            std::printf("time %s = %.1f ns (goal under %.0f ns)%s\n", bound.ours.c_str(), found->second,
                        bound.goalNanoseconds, found->second < bound.goalNanoseconds ? "" : "  MISSED");
        }
    }

private:
    static bool argumentsFollow(const std::string& name, std::size_t at) {
        return at == name.size() || name[at] == '/';
    }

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

    std::map<std::string, double> _nanoseconds;
};

// The main of a benchmark program that reports goals. The exit status stays 0 when a goal is
// missed, so that `make bench` runs every program; the line says MISSED.
inline int runWithGoals(int argc, char** argv, const std::vector<Ratio>& ratios,
                        const std::vector<Bound>& bounds = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printGoals(ratios, bounds);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
