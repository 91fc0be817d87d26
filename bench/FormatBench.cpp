// Gold is formatted every frame for every pet, so the unit notation must cost about what a
// plain formatter of the same amounts costs. The baselines write a fixed number of digits, as
// the unit notation does (a "{:.2f}" of 1e90 writes 93 digits and would flatter it):
//  - ratio_vs_fmt_3g: fmt's "{:.3g}", three significant digits;
//  - ratio_vs_fmt_units: the unit notation as one would write it with fmt: the amount scaled
//    to its power of a thousand, "{:.2f}" and the suffix.
// Each ratio is unit notation time / baseline time over the same amounts in the same run.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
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

// The straightforward unit notation: not digit-for-digit the game's (it rounds where the game
// cuts), but the same work a plain implementation does per amount.
std::string FmtUnits(double v) {
  static const std::array<const char*, 31> kSuffix = {
      "",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
      "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
  if (v < 1000) return fmt::format("{:.0f}", std::floor(v));
  const int group = static_cast<int>(std::floor(std::log10(v))) / 3;
  if (group >= static_cast<int>(kSuffix.size())) return fmt::format("{:.3G}", v);
  return fmt::format("{:.2f}{}", v / std::pow(1000.0, group), kSuffix[static_cast<std::size_t>(group)]);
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

// The three formatters over the same amounts in turn in each iteration, so a loaded machine
// slows them alike.
void BM_ToUnitStringVsFmt(benchmark::State& state) {
  double unitTotal = 0, fmt3gTotal = 0, fmtUnitsTotal = 0;
  for (auto _ : state) {
    unitTotal += SecondsFor([](double v) { return foundation::SystemTools::ToUnitString(v); });
    fmt3gTotal += SecondsFor([](double v) { return fmt::format("{:.3g}", v); });
    fmtUnitsTotal += SecondsFor(FmtUnits);
  }
  const double values = static_cast<double>(state.iterations()) * static_cast<double>(Amounts().size());
  state.counters["ratio_vs_fmt_3g"] = unitTotal / fmt3gTotal;
  state.counters["ratio_vs_fmt_units"] = unitTotal / fmtUnitsTotal;
  state.counters["unit_ns_per_value"] = unitTotal * 1e9 / values;
  state.counters["fmt_3g_ns_per_value"] = fmt3gTotal * 1e9 / values;
  state.counters["fmt_units_ns_per_value"] = fmtUnitsTotal * 1e9 / values;
  state.SetItemsProcessed(static_cast<int64_t>(values * 3));
}
BENCHMARK(BM_ToUnitStringVsFmt);

}  // namespace
