// What reporting one event costs the frame: the call on the main thread hands the event to the
// trackers and to the events file's queue; the file itself is written on a worker. Compared in
// the same run with writing each line straight to the file, which a frame would otherwise pay.
// The goal is under 5 µs per event on the main thread.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/net/EventsFile.h"
#include "platform/sim/SimTrackers.h"
#include "services/analytics/OrvAnalytics.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGoalMicroseconds = 5;
constexpr int kEvents = 20'000;

fs::path Scratch() {
  std::string tmpl = (fs::temp_directory_path() / "tindlers-events-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
  return tmpl;
}

// Trackers that only count: the simulated ones keep every call, which is not what is measured.
struct CountingTapjoy : platform::ITapjoyTracker {
  void TrackEvent(const std::string&, const std::string&, const std::string&, const std::string&, std::int64_t) override {
    ++n;
  }
  void TrackPurchaseInAppleStore(const std::string&, const std::string&, double, const std::string&,
                                 const std::string&) override {}
  int n = 0;
};
struct CountingAttribution : platform::IAttributionTracker {
  void SetDeveloperKey(const std::string&) override {}
  void SetIsDebug(bool) override {}
  void SetAppId(const std::string&) override {}
  void Init(const std::string&) override {}
  void GetConversionData(const std::string&) override {}
  void TrackRichEvent(const std::string&, const platform::EventParams&) override { ++n; }
  int n = 0;
};

void BM_AnalyticsEventOnTheMainThread(benchmark::State& state) {
  platform::ProcessState::ResetAll();
  platform::Services::Reset();
  platform::Log::SetQuiet(true);
  const fs::path dir = Scratch();
  platform::Services::Install<platform::IAttributionTracker>(std::make_shared<CountingAttribution>());
  platform::Services::Install<platform::ITapjoyTracker>(std::make_shared<CountingTapjoy>());
  platform::EventsFileOptions options;
  options.folder = dir.string();
  auto events = std::make_shared<platform::EventsFile>(options);
  platform::Services::Install<platform::IAnalyticsLog>(events);

  using Clock = std::chrono::steady_clock;
  Clock::duration handed{}, direct{};
  std::ofstream straight(dir / "direct.jsonl", std::ios::app | std::ios::binary);
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kEvents; ++i)
      services::OrvAnalytics::SendEventHit("Game", "Click.BuyDog", std::to_string(i % 44), i, false);
    auto t1 = Clock::now();
    events->Flush();  // not the frame's: the worker's
    // The same lines written on the spot, each flushed as a crash-safe log would be.
    auto t2 = Clock::now();
    for (int i = 0; i < kEvents; ++i) {
      platform::AnalyticsRecord r{platform::Services::Clock().UtcNow(), "tapjoy", "Game",
                                  {{"name", "Click.BuyDog"}, {"parameter1", std::to_string(i % 44)},
                                   {"parameter2", ""}, {"value", std::to_string(i)}}};
      straight << platform::EventsFile::Line(r) << '\n';
      straight.flush();
    }
    auto t3 = Clock::now();
    handed += t1 - t0;
    direct += t3 - t2;
  }
  const double n = static_cast<double>(state.iterations()) * kEvents;
  const double us = std::chrono::duration<double, std::micro>(handed).count() / n;
  const double directUs = std::chrono::duration<double, std::micro>(direct).count() / n;
  state.counters["us_per_event"] = us;
  state.counters["goal_fraction"] = us / kGoalMicroseconds;
  state.counters["direct_over_handed"] = directUs / us;
  platform::Services::Remove<platform::IAnalyticsLog>();
  events.reset();
  std::error_code ec;
  fs::remove_all(dir, ec);
  platform::Services::Reset();
}
BENCHMARK(BM_AnalyticsEventOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
