#pragma once
// A console reporter that also keeps each benchmark's real and processor time per iteration,
// so a benchmark program can print the ratio it watches.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace slamvik::bench {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds, cpuSeconds;  // per iteration
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) {
        seconds[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
        cpuSeconds[r.benchmark_name()] = r.cpu_accumulated_time / static_cast<double>(r.iterations);
      }
    ConsoleReporter::ReportRuns(runs);
  }
  // The time of the first benchmark whose name starts with the prefix; 0 when none ran.
  static double Of(const std::map<std::string, double>& times, const std::string& prefix) {
    for (const auto& [name, s] : times)
      if (name.rfind(prefix, 0) == 0) return s;
    return 0;
  }
};

}  // namespace slamvik::bench
