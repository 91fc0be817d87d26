// A frame of the game with the house advert showing over a full board (55 stands, each with a
// pet, the HUD, every popup built), drawn by SDL's software renderer into memory (the renderer
// benchmark's software path, not the window's), against the same frame without the advert, in
// one run. Counters: p99_of_budget (the slowest percent of frames
// with the advert, against the 16.7 ms a 60 fps frame has; below 1 is inside it, the same
// measure as the renderer benchmark) and advert_over_board (median frame with the advert over
// median frame without).
#if TINDLERS_HAS_DESKTOP

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "app/Driver.h"
#include "app/GameScene.h"
#include "app/HouseAdvert.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/SpriteLibrary.h"
#include "platform/sim/SilentAudio.h"
#include "state/OrvEncryption.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/GameSounds.h"

namespace {

namespace fs = std::filesystem;
constexpr double kBudgetMs = 1000.0 / 60;

void Frames(benchmark::State& state, int width, int height) {
  bench::FullBoardWorld();
  {
    std::ostringstream out, err;
    app::Driver driver(out, err);
    std::string error;
    if (!driver.Execute({"start"}, &error) || !driver.Execute({"seconds", "3"}, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    platform::OffscreenRenderer screen(width, height, platform::SpriteLibrary::DefaultArtDir());
    if (!screen.ok()) {
      state.SkipWithError(screen.error().c_str());
      return;
    }
    auto& scene = driver.Game()->scene();
    auto frame = [&] {
      scene.Step(1.0f / 60);
      auto t0 = std::chrono::steady_clock::now();
      screen.Draw(scene);
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    std::vector<double> plain, advert;
    for (int i = 0; i < 30; ++i) frame();  // the caches fill
    for (int i = 0; i < 120; ++i) plain.push_back(frame());
    platform::AdViewRequest r;
    r.network = "AdMob";
    r.seconds = 1e6f;  // it stays up for the whole run
    app::HouseAdvertOverlay::Instance()->Present(r);
    for (int i = 0; i < 30; ++i) frame();
    for (auto _ : state) advert.push_back(frame());
    state.counters["median_ms"] = bench::Percentile(advert, 0.5);
    state.counters["p99_ms"] = bench::Percentile(advert, 0.99);
    state.counters["p99_of_budget"] = bench::Percentile(advert, 0.99) / kBudgetMs;
    state.counters["advert_over_board"] = bench::Percentile(advert, 0.5) / bench::Percentile(plain, 0.5);
  }
  platform::ProcessState::ResetAll();
}

void BM_SoftwareRenderAdvertOverFullBoard540(benchmark::State& s) { Frames(s, 540, 960); }
void BM_SoftwareRenderAdvertOverFullBoard1080(benchmark::State& s) { Frames(s, 1080, 1920); }

}  // namespace

BENCHMARK(BM_SoftwareRenderAdvertOverFullBoard540)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRenderAdvertOverFullBoard1080)->Iterations(200)->Unit(benchmark::kMillisecond);

#endif  // TINDLERS_HAS_DESKTOP
