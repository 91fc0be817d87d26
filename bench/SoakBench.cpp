// Memory over a long run in one process: tindlers-bot playing a year of four 15-minute sessions
// a day, and one session of 24 hours of active play. Each reports the heap in use at its peak
// (peak_heap_mb, sampled as the bot plays), the growth of the heap per simulated day after the
// first hour of play (growth_kb_per_day: the slope of the heap over the days played, the bot's
// own pacing table left out) and over the second half of the run alone (late_growth_kb_per_day:
// the heap follows the player's progress while the board fills, a few hundred kilobytes in the
// first weeks, and must not go on growing with time), and the process's resident memory at the
// end (rss_mb). Goal: no growth after the first hour (both near 0, well under a kilobyte a day).
// TINDLERS_SOAK_DAYS shortens the year (a quick look: 30).
#ifdef TINDLERS_HAS_BOT
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bot/Bot.h"
#include "platform/Services.h"

namespace {

// What the allocator has handed out and not had back: small blocks and the large ones it maps
// on their own.
double HeapBytes() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

double ResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

struct Point {
  double day, heap;
};

// Least-squares slope of the heap over the days: bytes a day.
double Slope(const std::vector<Point>& points) {
  if (points.size() < 2) return 0;
  double n = static_cast<double>(points.size()), sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const auto& p : points) {
    sx += p.day;
    sy += p.heap;
    sxx += p.day * p.day;
    sxy += p.day * p.heap;
  }
  double d = n * sxx - sx * sx;
  return d > 0 ? (n * sxy - sx * sy) / d : 0;
}

// `byPlay`: the days are those of play (24 hours of play a day) rather than of the calendar.
void Soak(benchmark::State& state, const std::string& days, const std::string& sessions, double sampleSeconds,
          bool byPlay) {
  const std::string why = bot::Bot::InstallServices(TINDLERS_BINARY_DIR);
  if (!why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  bot::Bot::Options options;
  if (std::string bad = bot::SessionPlan::Parse(days, sessions, &options.plan); !bad.empty()) {
    state.SkipWithError(bad.c_str());
    return;
  }
  options.sampleSeconds = sampleSeconds;
  std::vector<Point> points;
  points.reserve(1 << 16);
  double peak = 0;
  for (auto _ : state) {
    bot::Bot player(options);
    const double before = HeapBytes();
    auto heard = [&](double, const bot::Sample& s) {
      // The bot's own pacing table grows by design; the game's heap is what is left.
      const auto& samples = player.Samples();
      double heap = HeapBytes() - before - static_cast<double>(samples.capacity() * sizeof(bot::Sample));
      peak = std::max(peak, heap);
      if (s.playHours >= 1) points.push_back({byPlay ? s.playHours / 24 : s.day, heap});
    };
    std::string error;
    if (!player.Run(heard, nullptr, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.counters["rss_mb"] = ResidentMb();
  }
  state.counters["peak_heap_mb"] = peak / (1024 * 1024);
  state.counters["growth_kb_per_day"] = Slope(points) / 1024;
  state.counters["late_growth_kb_per_day"] =
      Slope(std::vector<Point>(points.begin() + static_cast<long>(points.size() / 2), points.end())) / 1024;
  state.counters["days"] = points.empty() ? 0 : points.back().day;
  platform::ProcessState::ResetAll();
}

void BM_SoakYearOfSessions(benchmark::State& state) {
  const char* days = std::getenv("TINDLERS_SOAK_DAYS");
  Soak(state, days && *days ? days : "365", "4x15m", 900, false);
}
BENCHMARK(BM_SoakYearOfSessions)->Unit(benchmark::kSecond)->Iterations(1);

void BM_SoakDayOfActivePlay(benchmark::State& state) { Soak(state, "1", "1x24h", 600, true); }
BENCHMARK(BM_SoakDayOfActivePlay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
#endif
