// The figures a benchmark program is held to: each case is run five times and its median
// compared with its target; the program prints every comparison and exits with 1 when a case
// misses its target.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace torvel::bench {

struct Target {
    std::string prefix;   // the cases whose name starts so
    std::string counter;  // a counter held to at least value, or empty: time held to at most
    double value;         // [ms] for a time
};

class TargetReporter : public benchmark::ConsoleReporter {
public:
    struct Result {
        std::string name;
        double cpuMs;
        benchmark::UserCounters counters;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
            const double ms =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            results.push_back({run.run_name.str(), ms, run.counters});
        }
    }

    std::vector<Result> results;
};

// Runs the benchmarks asked for, prints how each compares with its target; 1 on a miss.
inline int RunAgainstTargets(int argc, char** argv, const std::vector<Target>& targets) {
    benchmark::Initialize(&argc, argv);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int missed = 0;
    std::printf("\nMedians of five runs (CPU time) against the targets:\n");
    for (const TargetReporter::Result& r : reporter.results) {
        for (const Target& t : targets) {
            if (r.name.compare(0, t.prefix.size(), t.prefix) != 0) continue;
            bool met;
            if (t.counter.empty()) {
                met = r.cpuMs < t.value;
                std::printf("  %-40s %10.3f ms    held to under %g ms   %s\n", r.name.c_str(),
                            r.cpuMs, t.value, met ? "met" : "MISSED");
            } else {
                const auto found = r.counters.find(t.counter);
                const double v = found == r.counters.end() ? 0 : found->second.value;
                met = v >= t.value;
                std::printf("  %-40s %10.1f M %s held to %g M   %s\n", r.name.c_str(), v / 1e6,
                            t.counter.c_str(), t.value / 1e6, met ? "met" : "MISSED");
            }
            if (!met) ++missed;
            break;
        }
    }
    benchmark::Shutdown();
    return missed > 0 ? 1 : 0;
}

}  // namespace torvel::bench
