// What reporting one event costs the frame: the call on the main thread hands the event to the
// trackers and to the events file's queue; the file itself is written on a worker. Compared in
// the same run with the same calls writing each line straight to the file on the main thread
// (the same trackers, the same lines, the file flushed once at the end as the queue's Flush
// does: the same work with the same guarantee), which a frame would otherwise pay.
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
  void TrackEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                  std::int64_t) override {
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

// The events file without its worker: each line formatted and written where it is reported.
struct StraightToFile : platform::IAnalyticsLog {
  explicit StraightToFile(const fs::path& file) : out(file, std::ios::app | std::ios::binary) {}
  void Append(platform::AnalyticsRecord record) override { out << platform::EventsFile::Line(record) << '\n'; }
  void Flush() override { out.flush(); }
  std::ofstream out;
};

void SendEvents() {
  for (int i = 0; i < kEvents; ++i)
    services::OrvAnalytics::SendEventHit("Game", "Click.BuyDog", std::to_string(i % 44), i, false);
}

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
  auto straight = std::make_shared<StraightToFile>(dir / "direct.jsonl");
  for (auto _ : state) {
    platform::Services::Install<platform::IAnalyticsLog>(events);
    auto t0 = Clock::now();
    SendEvents();
    auto t1 = Clock::now();
    events->Flush();  // not the frame's: the worker's
    platform::Services::Install<platform::IAnalyticsLog>(straight);
    auto t2 = Clock::now();
    SendEvents();
    straight->Flush();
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
