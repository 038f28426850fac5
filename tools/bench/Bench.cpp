#include "bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <map>

#include <fmt/format.h>

namespace brisquel {
namespace {

bool allMet = true;

std::map<std::string, std::function<void()>>& Benchmarks() {
  static std::map<std::string, std::function<void()>> benchmarks;
  return benchmarks;
}

void Report(std::string_view figure, double value, std::string_view bound, double budget, std::string_view unit,
            bool met) {
  fmt::print("  {:<58} {:>9.2f} {:<5} {} {:<7.4g} {}\n", figure, value, unit, bound, budget, met ? "ok" : "MISSED");
  std::fflush(stdout);
  allMet = allMet && met;
}

}  // namespace

Benchmark::Benchmark(std::string name, std::function<void()> run) {
  Benchmarks()[std::move(name)] = std::move(run);
}

bool RunBenchmarks(std::string_view filter) {
  for (const auto& [name, run] : Benchmarks()) {
    if (name.find(filter) == name.npos) continue;
    fmt::print("{}\n", name);
    try {
      run();
    } catch (const std::exception& error) {
      fmt::print("  FAILED: {}\n", error.what());
      allMet = false;
    }
  }
  return allMet;
}

void ReportAtMost(std::string_view figure, double value, double budget, std::string_view unit) {
  Report(figure, value, "at most ", budget, unit, value <= budget);
}

void ReportAtLeast(std::string_view figure, double value, double budget, std::string_view unit) {
  Report(figure, value, "at least", budget, unit, value >= budget);
}

double Milliseconds(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> Sample(int count, const std::function<void()>& action) {
  std::vector<double> samples(count);
  for (double& sample : samples) sample = Milliseconds(action);
  return samples;
}

double Percentile(std::vector<double> samples, double percent) {
  std::ranges::sort(samples);
  return samples.at(static_cast<size_t>((samples.size() - 1) * percent / 100));
}

}  // namespace brisquel
