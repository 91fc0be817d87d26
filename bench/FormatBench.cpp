// Gold is formatted every frame for every pet, so the unit notation must cost about as much
// as plain two-decimal formatting of the same amounts.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "foundation/SystemTools.h"

namespace {

// A fixed spread of amounts from 0 to 1e90: a uniform exponent, a uniform mantissa.
const std::vector<double>& Amounts() {
  static const std::vector<double> values = [] {
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> exponent(0.0, 90.0);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::vector<double> v;
    v.reserve(4096);
    v.push_back(0.0);
    while (v.size() < 4096) v.push_back(mantissa(rng) * std::pow(10.0, std::floor(exponent(rng))) / 10.0);
    return v;
  }();
  return values;
}

template <typename F>
double SecondsFor(F&& format) {
  const auto& values = Amounts();
  const auto t0 = std::chrono::steady_clock::now();
  for (double v : values) {
    std::string s = format(v);
    benchmark::DoNotOptimize(s);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Both formatters over the same amounts in each iteration; the counter is the ratio of their
// total times (unit notation / fmt "{:.2f}").
void BM_ToUnitStringVsFmt(benchmark::State& state) {
  double unitTotal = 0, fmtTotal = 0;
  for (auto _ : state) {
    unitTotal += SecondsFor([](double v) { return foundation::SystemTools::ToUnitString(v); });
    fmtTotal += SecondsFor([](double v) { return fmt::format("{:.2f}", v); });
  }
  state.counters["ratio_vs_fmt"] = unitTotal / fmtTotal;
  state.counters["unit_ns_per_value"] = unitTotal * 1e9 / (static_cast<double>(state.iterations()) * Amounts().size());
  state.counters["fmt_ns_per_value"] = fmtTotal * 1e9 / (static_cast<double>(state.iterations()) * Amounts().size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Amounts().size() * 2));
}
BENCHMARK(BM_ToUnitStringVsFmt);

}  // namespace
