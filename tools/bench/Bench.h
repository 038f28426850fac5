#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brisquel {

// A named measurement. Declare one at namespace scope in any file of this folder:
//   const Benchmark kShop("shop", [] { ReportAtMost("shop opens", Milliseconds(OpenShop), 300, "ms"); });
struct Benchmark {
  Benchmark(std::string name, std::function<void()> run);
};

// Runs those whose name contains the filter. False when a budget was missed or a run failed.
bool RunBenchmarks(std::string_view filter);

void ReportAtMost(std::string_view figure, double value, double budget, std::string_view unit);
void ReportAtLeast(std::string_view figure, double value, double budget, std::string_view unit);

double Milliseconds(const std::function<void()>& action);
// The time of each of that many calls.
std::vector<double> Sample(int count, const std::function<void()>& action);
double Percentile(std::vector<double> samples, double percent);
inline double Median(std::vector<double> samples) {
  return Percentile(std::move(samples), 50);
}

}  // namespace brisquel
