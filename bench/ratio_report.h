// A console reporter that also compares benchmarks in pairs: for "<ours>/<args>" and
// "<baseline>/<args>" with the same args it prints the CPU time per iteration of both and
// their ratio (ours / baseline) in a table after the usual output. With repetitions the
// median is compared (the median aggregate, or the median of the runs seen).
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kelmot::bench {

struct RatioPair {
    std::string ours;     // name prefix of our benchmarks, e.g. "ChaseField"
    std::string baseline; // name prefix of what they are compared with
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<RatioPair> pairs)
        : benchmark::ConsoleReporter(OO_None), pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            Times& t = runs_[run.run_name.str()];
            t.order = {run.family_index, run.per_family_instance_index};
            const double ns = run.GetAdjustedCPUTime() * NsPerUnit(run.time_unit);
            if (run.run_type == Run::RT_Iteration) {
                t.samples.push_back(ns);
            } else if (run.aggregate_name == "median") {
                t.median = ns;
            }
        }
    }

    void Finalize() override {
        benchmark::ConsoleReporter::Finalize();
        std::vector<Row> rows;
        for (const RatioPair& pair : pairs_) {
            const std::string prefix = pair.ours + "/";
            for (const auto& [name, times] : runs_) {
                if (name != pair.ours && name.compare(0, prefix.size(), prefix) != 0) {
                    continue;
                }
                const std::string args = name == pair.ours ? "" : name.substr(prefix.size());
                const auto base = runs_.find(args.empty() ? pair.baseline : pair.baseline + "/" + args);
                if (base == runs_.end()) {
                    continue;
                }
                const double ours = Measure(times);
                const double baseline = Measure(base->second);
                if (ours < 0.0 || baseline <= 0.0) {
                    continue;
                }
                // With one pair the args name the row; with more the pair's name comes first.
                std::string label = pairs_.size() == 1 ? args : pair.ours + (args.empty() ? "" : "/" + args);
                rows.push_back({label.empty() ? pair.ours : label, ours, baseline, times.order});
            }
        }
        if (rows.empty()) {
            return;
        }
        // In registration order, also when the runs were interleaved.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.order < b.order; });
        int width = 7; // "measure"
        for (const Row& r : rows) {
            width = std::max(width, static_cast<int>(r.label.size()));
        }
        std::ostream& out = GetOutputStream();
        out << "\nCPU time per iteration, ns" << (AnyRepeated() ? " (median of the repetitions)" : "")
            << "\n";
        char line[512];
        std::snprintf(line, sizeof line, "%-*s %14s %14s %8s\n", width, "measure", "ours", "baseline",
                      "ratio");
        out << line;
        for (const Row& r : rows) {
            std::snprintf(line, sizeof line, "%-*s %14.1f %14.1f %8.3f\n", width, r.label.c_str(), r.ours,
                          r.baseline, r.ours / r.baseline);
            out << line;
        }
        out.flush();
    }

private:
    struct Times {
        std::vector<double> samples;
        double median = -1.0;
        std::pair<int64_t, int64_t> order; // family and instance: where it was registered
    };
    struct Row {
        std::string label;
        double ours;
        double baseline;
        std::pair<int64_t, int64_t> order;
    };

    static double NsPerUnit(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1.0;
        case benchmark::kMicrosecond:
            return 1e3;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kSecond:
            return 1e9;
        }
        return 1.0;
    }

    static double Measure(const Times& t) {
        if (t.median >= 0.0) {
            return t.median;
        }
        if (t.samples.empty()) {
            return -1.0;
        }
        std::vector<double> s = t.samples;
        std::sort(s.begin(), s.end());
        const std::size_t n = s.size();
        return n % 2 == 1 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2.0;
    }

    bool AnyRepeated() const {
        for (const auto& entry : runs_) {
            if (entry.second.median >= 0.0 || entry.second.samples.size() > 1) {
                return true;
            }
        }
        return false;
    }

    std::vector<RatioPair> pairs_;
    std::map<std::string, Times> runs_; // by benchmark name, without the aggregate's suffix
};

// What BENCHMARK_MAIN does, with the pairs' ratios printed at the end.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioPair> pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace kelmot::bench
